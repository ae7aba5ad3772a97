// Reading the fields of a JSON value that may be of any shape, without
// exceptions: each reader says when the field is missing or of another type.
#pragma once

#include "text_positions.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::json;

// The member `name` of `value`; null when `value` is no object or lacks it.
const Json* jsonMember(const Json& value, std::string_view name);

// The member `name` reached through `path`, each name a member of the one
// before ("textDocument", "uri"); null when one is missing.
const Json* jsonPath(const Json& value, std::initializer_list<std::string_view> path);

// The string at `path`; none when it is missing or no string.
std::optional<std::string> jsonString(const Json& value, std::initializer_list<std::string_view> path);

// The whole number at `path`; none when it is missing or no whole number.
std::optional<std::int64_t> jsonInteger(const Json& value, std::initializer_list<std::string_view> path);

// The position {line, character} `value` holds; none when it is no such object.
std::optional<TextPosition> jsonPosition(const Json* value);

// `value` as JSON text, bytes that are not UTF-8 replaced by U+FFFD. Never fails.
std::string jsonText(const Json& value);

// `text` parsed; a discarded value when it is no JSON text. Never fails.
Json parseJson(std::string_view text);
