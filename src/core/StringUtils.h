#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zell
{
// Case-sensitive tests; an empty pattern always matches.
bool StartsWith(const std::string& text, const char* prefix);
bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const char* suffix);
bool EndsWith(const std::string& text, const std::string& suffix);
bool Contains(const std::string& text, const char* pattern);
bool Contains(const std::string& text, const std::string& pattern);

// Lower-cases the letters A to Z only, whatever the process locale.
void ToLowerAsciiInPlace(std::string& text);
std::string ToLowerAscii(std::string text);
std::string ToUpperAscii(std::string text);

// Every "##" replaced from left to right without rescanning.
std::string ReplaceDoubleHash(const std::string& text, const std::string& replacement);
std::string SlashesToUnderscores(const std::string& text);
// Every occurrence of a non-empty pattern replaced from left to right without rescanning.
std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);

// Trims white space at both ends, then splits at every single space (adjacent spaces give empty words).
void SplitWords(const std::string& text, std::vector<std::string>& words);

std::string TrimAscii(const std::string& text);

// The first word between the classic locale's white space, as a stream's extraction of a string gives it.
std::string_view FirstWord(std::string_view text);
// The names between "/" and "\" separators; empty names are dropped.
std::vector<std::string> SplitPathNames(const std::string& path);

// UTF-8 as the rendering library's wide text; a text that is not UTF-8 is taken byte by byte.
std::wstring Utf8ToWide(const std::string& utf8Text);

bool IsNullOrEmpty(const std::string* text);
} // namespace Zell
