/*
 * Checks the small text helpers, mostly at their edges: empty text, repeated separators, letter
 * case and control characters. Paths are lower-cased by their type, while the plain string tests
 * leave case alone.
 */
#include "core/StringUtils.h"

#include "core/TPathTemplate.h"

#include <gtest/gtest.h>

using namespace Zell;

TEST(ResourcePath, IsLowerCasedWhenMadeAndSet)
{
    TResourcePath path("Locations/INTRO/Scene.XML");
    EXPECT_EQ(path.GetPath(), "locations/intro/scene.xml");
    path.Set("MISC/2LOGO");
    EXPECT_EQ(path.GetPath(), "misc/2logo");
    // Appended text is lower-cased as well.
    EXPECT_EQ((path + "/Scene.XML").GetPath(), "misc/2logo/scene.xml");
}

TEST(ResourcePath, AppendSlashOnce)
{
    TResourcePath data("data");
    data.AppendSlash();
    EXPECT_EQ(data.GetPath(), "data/");
    data.AppendSlash();
    EXPECT_EQ(data.GetPath(), "data/");
    // An empty path has no slash at its end, so it gets one.
    TResourcePath empty;
    empty.AppendSlash();
    EXPECT_EQ(empty.GetPath(), "/");
}

TEST(StringUtils, PrefixSuffixAndSubstringTestsAreCaseSensitive)
{
    EXPECT_FALSE(StartsWith("ui/inv", "UI/"));
    EXPECT_TRUE(StartsWith("UI/INV", "UI/"));
    // Empty text is a prefix of everything, and below it is contained in everything.
    EXPECT_TRUE(StartsWith("anything", ""));
    EXPECT_FALSE(StartsWith("ab", "abc"));
    EXPECT_TRUE(EndsWith("ui/yes_no_box", "yes_no_box"));
    EXPECT_FALSE(EndsWith("box", "yes_no_box"));
    EXPECT_TRUE(Contains("game --console", "--console"));
    EXPECT_TRUE(Contains("x", ""));
    EXPECT_FALSE(Contains("a/comics_1", "/COMICS_"));
}

TEST(StringUtils, ReplaceDoubleHashDoesNotRescan)
{
    EXPECT_EQ(ReplaceDoubleHash("frame##.png", "07"), "frame07.png");
    EXPECT_EQ(ReplaceDoubleHash("a####b", "1"), "a11b");
    // The first two hashes become one and the third is kept. Searching the result again would find
    // a new pair and give "a#b".
    EXPECT_EQ(ReplaceDoubleHash("a###b", "#"), "a##b");
    EXPECT_EQ(SlashesToUnderscores("locations/intro/hall"), "locations_intro_hall");
}

TEST(StringUtils, SplitWordsKeepsEmptyWordsBetweenSpaces)
{
    // The old content must be gone afterwards: the list is replaced, not added to.
    std::vector<std::string> words = {"stale"};
    SplitWords("  one two  three ", words);
    // Leading spaces and the single space at the end give no word, but the second space between
    // two words gives an empty one. Empty text gives one empty word.
    EXPECT_EQ(words, (std::vector<std::string>{"one", "two", "", "three"}));
    SplitWords("", words);
    EXPECT_EQ(words, (std::vector<std::string>{""}));
}

TEST(StringUtils, NullOrEmpty)
{
    const std::string empty;
    const std::string full = "x";
    EXPECT_TRUE(IsNullOrEmpty(nullptr));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&full));
}

TEST(StringUtils, FirstWordEndsAtTheFirstBlankWhereverItLies)
{
    // Blanks are the space, tab, line feed, carriage return, vertical tab and form feed. Other
    // control characters, zero bytes and bytes above 127 belong to the word. The text with the
    // zero byte needs its length of 11 given, or it would end at that byte. The blanks lie at,
    // before and after the eighth and sixteenth characters.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", ""},
        {"word", "word"},
        {"  \t\nword  rest", "word"},
        {"0123456789abcdef0123", "0123456789abcdef0123"},
        {"01234567 9abcdef", "01234567"},
        {"0123456789ab\tcdef", "0123456789ab"},
        {"0123456789abcdef\rx", "0123456789abcdef"},
        {"\v01234567\f89", "01234567"},
        {"caf\xc3\xa9-\xe2\x80\x94-long-word end", "caf\xc3\xa9-\xe2\x80\x94-long-word"},
        {std::string("01234567\0"
                     "89",
                     11),
         std::string("01234567\0"
                     "89",
                     11)},
        {"!!!!!!!!\x1f!", "!!!!!!!!\x1f!"},
    };
    for (const auto& [text, word] : cases)
        EXPECT_EQ(FirstWord(text), word) << text;
}
