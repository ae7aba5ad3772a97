// The findings on their way out: handed on in the order of their places in
// the list as soon as no finding can come before them any more, so that the
// checker holds a few at a time however many it finds.
#pragma once

#include "check_registry.h"
#include "finding.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// For each check, by CheckId, whether it is off: its findings are dropped.
using CheckSwitches = std::array<bool, checkCount>;

// A finding queued, and the family of the check it comes from: at one
// place, the findings of the list come first (in the order they were
// queued), then those of the frame files, then the one of Def.txt.
struct QueuedFinding {
    Finding finding;
    CheckFamily family = CheckFamily::list;
};

// The findings not yet handed on, in the order they will be.
struct FindingQueue {
    std::function<void(const Finding&)> sink; // takes each finding, in order
    CheckSeverities severities = defaultSeverities(); // each check's findings are of this severity
    bool fixes = true; // the findings carry their fixes; false: a check spares the work of making them
    CheckSwitches off{}; // the checks whose findings are dropped, not queued
    std::vector<QueuedFinding> pending{};     // queued, not yet handed on
    std::size_t mostPending = 0;              // the most findings ever pending at once
};

// Queues `finding` after the pending ones at its place from a check of the
// same family or an earlier one, of its check's severity in the queue's
// `severities`, and without its fix unless the queue's findings carry
// theirs: the one way every check reports. A finding of a check that is
// off is dropped.
void queueFinding(FindingQueue& queue, Finding finding);

// Hands on, in order, every pending finding that stands before `offset`:
// the caller queues no finding before `offset` from now on.
void settleFindings(FindingQueue& queue, std::size_t offset);

// Hands on every pending finding, in order.
void flushFindings(FindingQueue& queue);
