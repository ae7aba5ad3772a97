// The checker's findings in an open list, as the protocol's diagnostics and
// code actions: each placed on the range of its token.
#pragma once

#include "frame_files.h"
#include "json_fields.h"
#include "open_documents.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string_view>

// The frame files that checks looked up, by the folder of their lists.
using FrameFileMemory = std::map<std::filesystem::path, RememberedFrameFiles>;

// The most diagnostics published for one document; the findings past them are left out.
constexpr std::size_t mostDiagnostics = 1000;

// The diagnostics of `document`, the list at `uri`, checked from its text
// as the command line checks a list, the frame files and Def.txt looked up
// in the folder of a "file:" URI (none looked at for another URI): an array
// of {range, severity, code, source, message}, positions in `encoding`;
// an animation name used a second time has the range of its first header
// as relatedInformation. The frame files that `memory` (when not null)
// holds for the list's folder are not looked up again, and those looked up
// are kept there. Never fails.
Json listDiagnostics(const OpenDocument& document, std::string_view uri, PositionEncoding encoding,
                     FrameFileMemory* memory = nullptr);

// The code actions for `range` of `document`, the list at `uri`: a
// "quickfix" for each finding whose token meets the range and that carries
// a fix (the list's own checks, as --fix makes them), with its edits and its
// diagnostic; then, when any finding carries one, a "source.fixAll" with
// the one edit that makes every fix --fix makes. `only`, when not null, is
// the array of kinds asked for: an action is offered when its kind is one
// of them or begins with one and '.'. Never fails.
Json listCodeActions(const OpenDocument& document, std::string_view uri, TextPosition start, TextPosition end,
                     const Json* only, PositionEncoding encoding);
