// The preview page: one self-contained HTML file that plays every animation.
#pragma once

#include "definition.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The start of the line that marks a page as one that animpreview wrote,
// near the top of every page; the version and `">` follow it.
inline constexpr std::string_view pageMark = "<meta name=\"generator\" content=\"animpreview ";

// A frame as the page shows it.
struct PageFrame {
    std::string name;    // as written in the definition file, read as text (textOfFrameName)
    std::string url;     // the address the page loads it from
    bool found = true;   // false: the file was not found; shown as missing from the start
};

// What the page is made from: `frames` in global index order, and the
// definition's animations.
struct PageContent {
    std::string title;   // the definition file's name, as the user gave it
    std::vector<PageFrame> frames;
    std::vector<DefinitionAnimation> animations;
};

// Writes the whole page to `stream` as it is made, in pieces of a few tens
// of KiB: HTML, its style, its data and its script, every name escaped where
// it stands. The page holds each frame once and each animation as its range,
// so that its size grows with the definition's whatever the ranges; its
// script builds the players and strips. The ranges of `content.animations`
// must lie within `content.frames`. A write that fails sets the stream's
// error indicator, and nothing more is written.
void writePreviewPage(std::FILE* stream, const PageContent& content);
