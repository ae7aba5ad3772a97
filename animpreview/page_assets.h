// The page's fixed parts, the same in every page: page.css, player.js and
// page.js, embedded at build time (cmake/embed_file.cmake).
#pragma once

#include <string_view>

// The style sheet, for a <style> element.
extern const std::string_view pageStyle;

// The players' model, for a <script> element before pageScript.
extern const std::string_view playerScript;

// The page's view, for the <script> element after the page's `frames` and
// `animations` tables and playerScript: it builds every animation's section
// in <main> from those tables.
extern const std::string_view pageScript;
