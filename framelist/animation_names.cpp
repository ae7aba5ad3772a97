#include "animation_names.h"

#include "source_cursor.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace {

// The parts of `stem` read from `folder`, its trailing separators cut.
std::vector<std::string> stemParts(std::string_view stem, const std::string& folder)
{
    std::string path = (std::filesystem::path(folder) / std::filesystem::path(stem)).lexically_normal().generic_string();
    std::size_t end = path.find_last_not_of("/_-. ");
    path.resize(end == std::string::npos ? 0 : end + 1);
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    for (std::string& part : parts)
        for (char& c : part)
            if (isSeparator(static_cast<unsigned char>(c)))
                c = '_';
    return parts;
}

// The last `depth` parts, or all of them when there are fewer, between '/'s.
std::string lastParts(const std::vector<std::string>& parts, std::size_t depth)
{
    std::size_t first = parts.size() - std::min(depth, parts.size());
    std::string name;
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (i > first)
            name += '/';
        name += parts[i];
    }
    return name;
}

} // namespace

std::vector<std::string> nameAnimations(const std::vector<std::string_view>& stems, const std::string& folder)
{
    std::vector<std::vector<std::string>> parts;
    std::vector<std::string> paths;
    std::size_t deepest = 1;
    for (std::string_view stem : stems) {
        parts.push_back(stemParts(stem, folder));
        paths.push_back(lastParts(parts.back(), parts.back().size()));
        deepest = std::max(deepest, parts.back().size());
    }

    // Each run takes the fewest last parts that no other path ends with.
    std::vector<std::string> names(stems.size());
    std::vector<bool> named(stems.size(), false);
    for (std::size_t depth = 1; depth <= deepest; ++depth) {
        std::unordered_map<std::string, const std::string*> pathOf; // a name at this depth -> a path that gives it
        std::unordered_set<std::string> shared;                     // names at this depth that two paths give
        for (std::size_t r = 0; r < stems.size(); ++r) {
            std::string name = lastParts(parts[r], depth);
            auto [at, isNew] = pathOf.try_emplace(name, &paths[r]);
            if (!isNew && *at->second != paths[r])
                shared.insert(std::move(name));
        }
        for (std::size_t r = 0; r < stems.size(); ++r)
            if (!named[r] && !shared.count(lastParts(parts[r], depth))) {
                names[r] = lastParts(parts[r], depth);
                named[r] = true;
            }
    }

    // The same path twice: a number after all but the first.
    std::unordered_set<std::string> used(names.begin(), names.end());
    std::unordered_set<std::string> given;
    for (std::string& name : names) {
        if (given.insert(name).second)
            continue;
        std::string numbered;
        for (int k = 2; used.count(numbered = name + "-" + std::to_string(k)); ++k) {
        }
        name = numbered;
        used.insert(name);
        given.insert(name);
    }
    return names;
}
