#include "replace_file.h"

std::FILE* beginReplacement(FileReplacement& replacement, const std::string& path)
{
    replacement.path = path;
    replacement.stream = std::fopen(path.c_str(), "w");
    return replacement.stream;
}

bool commitReplacement(FileReplacement& replacement)
{
    bool failed = std::ferror(replacement.stream) != 0;
    failed |= std::fclose(replacement.stream) != 0;
    replacement.stream = nullptr;
    return !failed;
}

void abandonReplacement(FileReplacement& replacement)
{
    if (replacement.stream)
        std::fclose(replacement.stream);
    replacement.stream = nullptr;
}
