// The fuzz targets' one assertion: a broken property is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>

// Reports `what` and aborts, so that libFuzzer keeps the input, when `holds` is false.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}
