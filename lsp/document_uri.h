// The file a document's URI names, so that the checks find the frame files
// beside the list.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The path of a "file:" URI, its escapes (%XX) decoded, a drive letter's
// path ("file:///C:/x") without the slash before it; none for a URI of
// another scheme, a host other than none or "localhost", or an escape that
// is not two hexadecimal digits or stands for a NUL byte.
std::optional<std::filesystem::path> uriPath(std::string_view uri);

// The "file:" URI of the absolute path `path`: "file://" and its generic
// form (a slash before a drive letter), each byte other than a letter, a
// digit, '/', '-', '.', '_' or '~' escaped as %XX. Never fails.
std::string fileUri(const std::filesystem::path& path);
