/*
 * Reads typed values out of JSON of unknown shape and turns JSON to and from text. Each reader
 * builds on the one before: a path is a chain of member lookups, and the string, number and
 * position readers convert what the path reaches. A missing step comes back as null or an empty
 * optional, so callers test results instead of catching exceptions.
 */
#include "json_fields.h"

const Json* jsonMember(const Json& value, std::string_view name)
{
    if (!value.is_object())
        return nullptr;
    const auto found = value.find(name);
    return found == value.end() ? nullptr : &*found;
}

const Json* jsonPath(const Json& value, std::initializer_list<std::string_view> path)
{
    const Json* at = &value;
    for (std::string_view name : path)
        if (at = jsonMember(*at, name); at == nullptr)
            return nullptr;
    // Points into `value`, so it holds only while that lives unchanged; an empty path gives
    // `value` itself.
    return at;
}

std::optional<std::string> jsonString(const Json& value, std::initializer_list<std::string_view> path)
{
    const Json* at = jsonPath(value, path);
    if (at == nullptr || !at->is_string())
        return std::nullopt;
    return at->get_ref<const std::string&>();
}

std::optional<std::int64_t> jsonInteger(const Json& value, std::initializer_list<std::string_view> path)
{
    const Json* at = jsonPath(value, path);
    if (at == nullptr)
        return std::nullopt;
    if (at->is_number_integer())
        return at->get<std::int64_t>();
    if (at->is_number_unsigned()) {
        const std::uint64_t number = at->get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<TextPosition> jsonPosition(const Json* value)
{
    if (value == nullptr)
        return std::nullopt;
    const std::optional<std::int64_t> line = jsonInteger(*value, {"line"});
    const std::optional<std::int64_t> character = jsonInteger(*value, {"character"});
    // Half a position counts as none.
    if (!line || !character)
        return std::nullopt;
    return TextPosition{*line, *character};
}

std::string jsonText(const Json& value)
{
    // Indent -1 keeps the text on one line; the default error handler would throw on bytes that
    // are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json parseJson(std::string_view text)
{
    // The last argument turns off exceptions, so callers must test is_discarded().
    return Json::parse(text, nullptr, false);
}
