/*
 * Turns the text of a TOML settings file into a ConfigFile, or into the first error with its line
 * and column. readConfigText parses the text and hands the root table to readTopLevel, which fills
 * the file's fields and passes the two sub-tables on to readLevels and readUnlistedFrames. Each
 * reader walks its keys in file order through inFileOrder and stops at the first wrong one. What
 * was read before an error stays in the result, so a caller must look at the error before it uses
 * the settings.
 */
#include "check_config.h"

#include "check_listing.h"
#include "frame_glob.h"
#include "printable_text.h"

#include <algorithm>
#include <utility>
#include <vector>

// Without exceptions toml::parse returns a result that holds either a table or an error, which the
// test in readConfigText relies on. Both macros must stand before the toml++ header, which reads
// them.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

namespace {

// The error `message` at the start of `region`.
ConfigError errorAt(const toml::source_region& region, std::string message)
{
    return ConfigError{static_cast<std::int64_t>(region.begin.line), static_cast<std::int64_t>(region.begin.column),
                       std::move(message)};
}

// A key of a table and its value.
using Entry = std::pair<const toml::key*, const toml::node*>;

// The keys of `table` and their values in the order of the file, which
// the table does not keep.
std::vector<Entry> inFileOrder(const toml::table& table)
{
    // The entries point into `table` and copy nothing, so they are good only while the table
    // lives.
    std::vector<Entry> entries;
    for (const auto& [key, value] : table)
        entries.emplace_back(&key, &value);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const toml::source_position &p = a.first->source().begin, &q = b.first->source().begin;
        return p.line != q.line ? p.line < q.line : p.column < q.column;
    });
    return entries;
}

// The key `name` of a table, as a message names it: "[checks]" and its
// key, or a top-level key alone.
std::string keyName(std::string_view table, std::string_view key)
{
    // The dot is joined before quoting, so "checks" and "frame-size" become one quoted name,
    // checks.frame-size.
    return quotedText(table.empty() ? std::string(key) : std::string(table) + "." + std::string(key));
}

// Reads the levels of [checks] into `file`.
std::optional<ConfigError> readLevels(const toml::table& checks, ConfigFile& file)
{
    for (const auto& [keyOf, valueOf] : inFileOrder(checks)) {
        const toml::key& key = *keyOf;
        const toml::node& value = *valueOf;
        const CheckInfo* check = checkNamed(key.str());
        if (!check)
            return errorAt(key.source(), "unknown check " + quotedText(key.str()) + " in [checks]; the checks are " +
                                             checkNames());
        CheckLevel level;
        // The type test must come first, since as_string() is null for a value that is no string.
        // A number and an unknown word such as "loud" end in the same message.
        if (!value.is_string() || !readCheckLevel(value.as_string()->get(), level))
            return errorAt(value.source(), keyName("checks", key.str()) + " must be one of the levels " +
                                               std::string(checkLevelNames) + ", as a string");
        file.levels.emplace_back(check->id, level);
    }
    return std::nullopt;
}

// Reads the patterns of [unlisted-frames] into `file`.
std::optional<ConfigError> readUnlistedFrames(const toml::table& table, ConfigFile& file)
{
    for (const auto& [keyOf, valueOf] : inFileOrder(table)) {
        const toml::key& key = *keyOf;
        const toml::node& value = *valueOf;
        if (key.str() != "unused")
            return errorAt(key.source(), "unknown key " + keyName("unlisted-frames", key.str()) +
                                             "; the one key of [unlisted-frames] is \"unused\"");
        const toml::array* patterns = value.as_array();
        if (!patterns)
            return errorAt(value.source(), "\"unlisted-frames.unused\" must be an array of strings");
        // Gathered apart, so that `file` gets the patterns only once all have passed. An empty
        // array still sets unusedFrames, to an empty list, which differs from leaving the key out.
        std::vector<std::string> unused;
        for (const toml::node& pattern : *patterns) {
            // A TOML array may mix types, so each element is tested by itself.
            if (!pattern.is_string())
                return errorAt(pattern.source(), "\"unlisted-frames.unused\" must be an array of strings");
            const std::string& text = pattern.as_string()->get();
            // An empty answer means a good pattern; otherwise the answer is worded to follow
            // "pattern" and its quoted text.
            if (std::string problem = globProblem(text); !problem.empty())
                return errorAt(pattern.source(), "pattern " + quotedText(text) + " " + problem);
            unused.push_back(text);
        }
        file.unusedFrames = std::move(unused);
    }
    return std::nullopt;
}

// Reads the keys of the file's top level into `file`.
std::optional<ConfigError> readTopLevel(const toml::table& top, ConfigFile& file)
{
    for (const auto& [keyOf, valueOf] : inFileOrder(top)) {
        const toml::key& key = *keyOf;
        const toml::node& value = *valueOf;
        const std::string_view name = key.str();
        if (name == "definition") {
            // An empty string is refused too, so a definition that is set holds at least one
            // character.
            if (!value.is_string() || value.as_string()->get().empty())
                return errorAt(value.source(), "\"definition\" must name a file, as a string");
            file.definition = value.as_string()->get();
        } else if (name == "require-current") {
            if (!value.is_boolean())
                return errorAt(value.source(), "\"require-current\" must be true or false");
            file.requireCurrent = value.as_boolean()->get();
        } else if (name == "checks" || name == "unlisted-frames") {
            const toml::table* table = value.as_table();
            if (!table)
                return errorAt(value.source(), quotedText(name) + " must be a table, [" + std::string(name) + "]");
            // Both readers return nothing on success, and the loop then goes on to the next key.
            if (auto error = name == "checks" ? readLevels(*table, file) : readUnlistedFrames(*table, file))
                return error;
        } else {
            return errorAt(key.source(), "unknown key " + quotedText(name) +
                                             "; the keys are definition, require-current, [checks] and [unlisted-frames]");
        }
    }
    return std::nullopt;
}

} // namespace

ConfigReading readConfigText(std::string_view text)
{
    ConfigReading reading;
    toml::parse_result parsed = toml::parse(text);
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        reading.error = errorAt(error.source(), std::string(error.description()));
        return reading;
    }
    // The settings land in reading.file while the returned error, if there is one, lands beside
    // them. The readers copy the strings they keep, so the result outlives `parsed`.
    reading.error = readTopLevel(parsed.table(), reading.file);
    return reading;
}
