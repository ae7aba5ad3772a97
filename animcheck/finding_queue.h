// The findings on their way out: handed on in the order of their places in
// the list as soon as no finding can come before them any more, so that the
// checker holds a few at a time however many it finds.
#pragma once

#include "finding.h"

#include <cstddef>
#include <functional>
#include <vector>

// Which check a finding comes from: at one place, the findings of the list
// come first (in the order they were queued), then those of the frame files,
// then the one of Def.txt.
enum class FindingSource { list, frameFile, definitionFile };

// A finding queued, and the check it comes from.
struct QueuedFinding {
    Finding finding;
    FindingSource source = FindingSource::list;
};

// The findings not yet handed on, in the order they will be.
struct FindingQueue {
    std::function<void(const Finding&)> sink; // takes each finding, in order
    std::vector<QueuedFinding> pending{};     // queued, not yet handed on
    std::size_t mostPending = 0;              // the most findings ever pending at once
};

// Queues `finding` after the pending ones at its place from the same check
// or an earlier one.
void queueFinding(FindingQueue& queue, FindingSource source, Finding finding);

// Hands on, in order, every pending finding that stands before `offset`:
// the caller queues no finding before `offset` from now on.
void settleFindings(FindingQueue& queue, std::size_t offset);

// Hands on every pending finding, in order.
void flushFindings(FindingQueue& queue);
