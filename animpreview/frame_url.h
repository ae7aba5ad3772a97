// The address by which the page loads a frame file.
#pragma once

#include <string>
#include <string_view>

// Returns `path` with every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~),
// '/' and ':' written as %XX: blanks, '#', '%', '?', quotes, '\' and bytes
// above 0x7F included, so that the result names exactly that path.
std::string percentEncodePath(std::string_view path);

// Returns the URL of a frame file from its path in generic form ('/'
// separators) and in UTF-8, as framePathFromPage gives it, relative to the page or absolute: an absolute path becomes a
// file: URL ("/a b" gives "file:///a%20b"; "C:/a" gives "file:///C:/a" where
// the system has drive letters); a relative one is percent-encoded, with
// "./" before it when its first segment holds a ':' ("c:/x.png" gives
// "./c:/x.png"), so that it cannot be read as a scheme.
std::string frameUrl(std::string_view path);
