// The address by which the page loads a frame file.
#pragma once

#include <string>
#include <string_view>

// Returns `path` with every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~)
// and '/' written as %XX: blanks, '#', '%', '?', quotes, ':', '\' and bytes
// above 0x7F included, so that the result is a relative URL naming exactly
// that path.
std::string percentEncodePath(std::string_view path);

// Returns the URL of a frame file from its path in generic form ('/'
// separators), relative to the page or absolute: a relative path is
// percent-encoded; an absolute one becomes a file: URL ("/a b" gives
// "file:///a%20b", "C:/a" gives "file:///C:/a").
std::string frameUrl(std::string_view path);
