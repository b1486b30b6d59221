/*
 * Parses the dialogs' filter text and matches names against its wildcard patterns. It works on
 * CP932 characters, not bytes, so a trail byte equal to '|', ';', '*', '?' or a letter never acts
 * as one. SplitCharacters and SplitAt step with Cp932CharLengthChecked. ParseFileFilter builds on
 * SplitAt and SplitPatterns, and MatchesWildcard compares lists of characters.
 */
#include "platform/dialog/FileFilter.h"

#include "platform/text/Cp932.h"

namespace platform {

namespace {

// A file name from elsewhere need not be CP932: characters are counted the
// checked way.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < text.size();) {
        size_t n = Cp932CharLengthChecked(text, i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

// Splits at single-byte separators only.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == separator) {
            // "N|*.A|" gives "N", "*.A" and an empty last part, because the part after the final
            // separator is always pushed.
            parts.push_back(text.substr(start, i - start));
            start = ++i;
            continue;
        }
        i += Cp932CharLengthChecked(text, i);
    }
    parts.push_back(text.substr(start));
    return parts;
}

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameCharacter(std::string_view a, std::string_view b) {
    // Only single-byte a to z fold; double-byte characters must match byte for byte.
    if (a.size() == 1 && b.size() == 1) return FoldCase(a[0]) == FoldCase(b[0]);
    return a == b;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string> SplitPatterns(std::string_view text) {
    std::vector<std::string> patterns;
    for (std::string_view part : SplitAt(text, ';')) {
        part = Trim(part);
        if (!part.empty()) patterns.emplace_back(part);
    }
    return patterns;
}

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
    std::vector<FileFilterEntry> entries;
    std::vector<std::string_view> parts = SplitAt(filter, '|');
    // Parts are taken two at a time, so a name without a following pattern part is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::vector<std::string> patterns = SplitPatterns(parts[i + 1]);
        // A pattern part that is empty, or holds only spaces and ';', drops the whole pair.
        if (patterns.empty()) continue;
        entries.push_back({std::string(parts[i]), std::move(patterns)});
    }
    return entries;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    // As on the desktop, "*.*" also takes names without a dot.
    if (pattern == "*.*") return true;
    std::vector<std::string_view> n = SplitCharacters(name);
    std::vector<std::string_view> p = SplitCharacters(pattern);
    // Greedy matching with one backtrack point: the last '*' seen.
    size_t ni = 0, pi = 0;
    size_t starP = std::string_view::npos, starN = 0;
    // "ab.txt" against "*.txt": '*' is remembered, 'a' fails against '.', and the retry lets '*'
    // take "a", then "ab", until ".txt" matches the rest.
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == "*") {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == "?" || SameCharacter(p[pi], n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == "*") ++pi;
    // Trailing stars have been skipped just above, so "a" matches "a**".
    return pi == p.size();
}

bool MatchesAnyWildcard(std::string_view name, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        if (MatchesWildcard(name, pattern)) return true;
    }
    return false;
}

bool HasWildcard(std::string_view text) {
    for (std::string_view c : SplitCharacters(text)) {
        if (c == "*" || c == "?") return true;
    }
    return false;
}

}  // namespace platform
