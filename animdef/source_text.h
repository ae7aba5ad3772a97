// The bytes of a source list, held for the whole run.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

// Allocates like std::allocator but leaves new elements uninitialized when
// no value is given: a buffer that a read fills at once is not zeroed first.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) { ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...); }
};

// A source list's bytes, as read; resize() leaves the new bytes unset.
using SourceText = std::vector<char, UninitializedAllocator<char>>;
