// The preview page: one self-contained HTML file that plays every animation.
#pragma once

#include "definition.h"

#include <string>
#include <vector>

// A frame as the page shows it.
struct PageFrame {
    std::string name;    // as written in the definition file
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

// Returns the whole page: HTML, its style and its script, every name
// escaped where it stands. The ranges of `content.animations` must lie
// within `content.frames`.
std::string previewPage(const PageContent& content);
