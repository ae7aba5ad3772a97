/*
 * Holds the table of checks and answers lookups in it by id, by name and for the default
 * severities. The table is indexed directly by CheckId, so its rows must follow the enum's order,
 * which is proved while compiling. The settings, the listings and the option reader take names,
 * defaults and ids from here.
 */
#include "check_registry.h"

namespace {

// The size comes from the last CheckId, so a surplus row does not compile. A forgotten row leaves
// a zeroed one at the end, whose id 0 is utf16List, and the assertion below fails. The severity is
// only a default: out-of-date is a note here, yet levelInForce makes it a warning under
// require-current.
constexpr std::array<CheckInfo, checkCount> checks = {{
    {CheckId::utf16List, "utf16-list", Severity::error, CheckFamily::list, false,
     "the list is saved as UTF-16 text, which animdef cannot read"},
    {CheckId::strayFrame, "stray-frame", Severity::error, CheckFamily::list, false,
     "a frame name before the first header, for which animdef refuses the list"},
    {CheckId::emptyHeader, "empty-header", Severity::warning, CheckFamily::list, false,
     "a header \"#\" with a blank after the '#', its name empty and its words frame names"},
    {CheckId::nulByte, "nul-byte", Severity::warning, CheckFamily::list, false,
     "a token holding a NUL byte: cut there, or read as nothing"},
    {CheckId::duplicateName, "duplicate-name", Severity::warning, CheckFamily::list, false,
     "an animation name used a second time"},
    {CheckId::cutNumber, "cut-number", Severity::warning, CheckFamily::list, true,
     "a number that stops inside its token; a decimal comma is fixed to a point"},
    {CheckId::numberRange, "number-range", Severity::warning, CheckFamily::list, false,
     "a number beyond the range of single precision"},
    {CheckId::missingNumber, "missing-number", Severity::warning, CheckFamily::list, false,
     "a header with no number after it"},
    {CheckId::emptyAnimation, "empty-animation", Severity::warning, CheckFamily::list, false,
     "an animation with no frame name"},
    {CheckId::textOrder, "text-order", Severity::warning, CheckFamily::list, true,
     "a run of numbered frames in text order, not numeric order; fixed to numeric order"},
    {CheckId::missingHeader, "missing-header", Severity::note, CheckFamily::list, false,
     "frames of a second name, numbered again from the first's first number, that may lack their header"},
    {CheckId::missingFile, "missing-file", Severity::warning, CheckFamily::frameFile, false,
     "a frame file that does not exist, is a folder or is no regular file"},
    {CheckId::unreadableImage, "unreadable-image", Severity::warning, CheckFamily::frameFile, false,
     "a frame file whose image header cannot be read"},
    {CheckId::frameSize, "frame-size", Severity::note, CheckFamily::frameFile, false,
     "a frame whose image size is not its animation's first frame's"},
    {CheckId::unlistedFrames, "unlisted-frames", Severity::note, CheckFamily::frameFile, false,
     "frame files that fill a gap in a numbered run, or carry it on, that no animation lists"},
    {CheckId::gapInRun, "gap-in-run", Severity::warning, CheckFamily::frameFile, false,
     "a number left out of a run of frames that steps by one, with no file of that number"},
    {CheckId::outOfDate, "out-of-date", Severity::note, CheckFamily::definitionFile, false,
     "a Def.txt that animdef would now write differently"},
}};

constexpr bool inOrderOfTheirIds()
{
    // Row i must hold the id of value i: were strayFrame and emptyHeader swapped, row 1 would hold
    // id 2 and the answer would be false.
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (static_cast<std::size_t>(checks[i].id) != i)
            return false;
    return true;
}
static_assert(inOrderOfTheirIds(), "the table lists the checks in the order of CheckId");

} // namespace

// The constexpr table stays private to this file for the check above; other files see this copy,
// declared extern in the header.
const std::array<CheckInfo, checkCount> checkRegistry = checks;

const CheckInfo& checkInfo(CheckId id)
{
    // No range check and no search: the order proved above makes the id the index, so `id` must be
    // one of the enumerators.
    return checkRegistry[static_cast<std::size_t>(id)];
}

const CheckInfo* checkNamed(std::string_view name)
{
    // The whole name must match, case included, so "Frame-Size" finds nothing. The pointer leads
    // into the registry, lasts for the whole program and is not the caller's to free.
    for (const CheckInfo& check : checkRegistry)
        if (check.name == name)
            return &check;
    return nullptr;
}

CheckSeverities defaultSeverities()
{
    // Each element is overwritten below, since the registry has one row for each id.
    CheckSeverities severities{};
    for (const CheckInfo& check : checkRegistry)
        severities[static_cast<std::size_t>(check.id)] = check.severity;
    return severities;
}
