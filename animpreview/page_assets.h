// The page's fixed parts, the same in every page: page.css and page.js,
// embedded at build time (cmake/embed_file.cmake).
#pragma once

#include <string_view>

// The style sheet, for a <style> element.
extern const std::string_view pageStyle;

// The player, for a <script> element after the page's `frames` and
// `animations` tables: it builds every animation's section in <main>.
extern const std::string_view pageScript;
