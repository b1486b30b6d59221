#pragma once
// The filter of the file dialogs: "name|pattern|" pairs, several patterns in
// one pair separated by ';', and the desktop's wildcard matching of names
// ('*' any run of characters, '?' one character, letters in either case).
// Texts are CP932: a trail byte that happens to be '|' (as in "ポ") or a
// letter is part of its character, never a separator or a letter.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileFilterEntry {
    std::string name;  // what the drop-down list shows
    std::vector<std::string> patterns;
};

// Pairs without a pattern part and empty patterns are left out.
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

bool MatchesWildcard(std::string_view name, std::string_view pattern);
bool MatchesAnyWildcard(std::string_view name, const std::vector<std::string>& patterns);
bool HasWildcard(std::string_view text);

// Splits on ';' and drops surrounding spaces and empty parts.
std::vector<std::string> SplitPatterns(std::string_view text);

}  // namespace platform
