// The page's fixed parts, the same in every page.
#pragma once

// The style sheet, for a <style> element.
extern const char pageStyle[];

// The player, for a <script> element after the page's body and its
// `animations` table.
extern const char pageScript[];
