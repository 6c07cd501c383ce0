/*
 * Checks the text form of sound value lists and the random pick from them. Parsing turns text into
 * entries with a low and a high bound, and picking draws from the global random generator. The
 * pick tests keep a second generator with the same seed and step it alongside, so they can
 * foretell each value and prove how many numbers were drawn.
 */
#include "sound/SoundValueList.h"

#include "core/CRandomGenerator.h"

#include <gtest/gtest.h>

using namespace Zell;

namespace
{
struct TRange
{
    f32 low;
    f32 high;
};

std::vector<TRange> Parse(const std::string& text)
{
    TSoundValueList list;
    ParseSoundValueList(list, text);
    std::vector<TRange> ranges;
    for (const TSoundValueEntry& entry : list.entries)
    {
        // A single value also counts as ranged, with both bounds equal: "0.5" gives 0.5 to 0.5.
        EXPECT_TRUE(entry.ranged) << text;
        ranges.push_back({entry.low, entry.high});
    }
    return ranges;
}

// A known generator for the global one, and its twin to foresee its numbers.
class SoundValuePickTest : public ::testing::Test
{
  protected:
    // The seed must equal the twin's, or the two sequences differ from the first number on.
    void SetUp() override { CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(1234)); }
    void TearDown() override { CRandomGenerator::InstallGlobal(nullptr); }

    // Built anew for each test, so it starts level with the freshly installed global generator.
    CRandomGenerator twin{1234};
};
} // namespace

TEST(SoundValueList, ParsesValuesAndRangesBetweenEverySeparator)
{
    // Comma and semicolon part entries, a slash parts the bounds. Empty or non-numeric text reads
    // as 0, so "2/" runs from 2 down to 0; text after a number is ignored, and so is a third
    // bound.
    const struct
    {
        const char* text;
        std::vector<TRange> ranges;
    } cases[] = {
        {"0.5", {{0.5f, 0.5f}}},
        {"0.3/0.6;1", {{0.3f, 0.6f}, {1.0f, 1.0f}}},
        {"2/", {{2.0f, 0.0f}}},
        {"1,,2", {{1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 2.0f}}},
        {"1/2/3", {{1.0f, 2.0f}}},
        {" 3.5x;abc;-1e1", {{3.5f, 3.5f}, {0.0f, 0.0f}, {-10.0f, -10.0f}}},
        {";", {{0.0f, 0.0f}, {0.0f, 0.0f}}},
    };
    for (const auto& item : cases)
    {
        const std::vector<TRange> ranges = Parse(item.text);
        // A wrong count must end the test here, since the loop indexes both vectors.
        ASSERT_EQ(ranges.size(), item.ranges.size()) << item.text;
        for (std::size_t i = 0; i < ranges.size(); ++i)
        {
            EXPECT_FLOAT_EQ(ranges[i].low, item.ranges[i].low) << item.text << " entry " << i;
            EXPECT_FLOAT_EQ(ranges[i].high, item.ranges[i].high) << item.text << " entry " << i;
        }
    }
}

TEST(SoundValueList, ParsingAppendsToWhatTheListHolds)
{
    TSoundValueList list;
    ParseSoundValueList(list, "1");
    ParseSoundValueList(list, "2;3");
    EXPECT_EQ(list.entries.size(), 3u);
}

TEST_F(SoundValuePickTest, EachPickDrawsTwoNumbersAlsoForASingleValue)
{
    TSoundValueList single;
    ParseSoundValueList(single, "0.8");
    EXPECT_FLOAT_EQ(PickSoundValue(single), 0.8f);
    EXPECT_FLOAT_EQ(single.last, 0.8f);
    twin.Next();
    twin.Next();
    // The generators agree on the next number only if the pick drew exactly two.
    EXPECT_EQ(CRandomGenerator::Global().Next(), twin.Next());
}

TEST_F(SoundValuePickTest, TheFirstNumberChoosesTheEntryAndTheSecondThePointInItsRange)
{
    TSoundValueList list;
    ParseSoundValueList(list, "0.3/0.6;10/20;5");
    for (int pick = 0; pick < 200; ++pick)
    {
        // The twin's draws must come in the pick's order, entry first. A first number leaving
        // remainder 1 picks 10/20, and a second giving 0.25 then yields 10 + 10 * 0.25 = 12.5.
        const TSoundValueEntry& entry = list.entries[twin.Next() % 3];
        const f32 expected = entry.low + (entry.high - entry.low) * CRandomGenerator::ToUnitFloat(twin.Next());
        const f32 value = PickSoundValue(list);
        EXPECT_EQ(value, expected);
        EXPECT_GE(value, entry.low);
        EXPECT_LE(value, entry.high);
    }
}

TEST_F(SoundValuePickTest, AnEmptyListGivesZeroWithoutDrawing)
{
    TSoundValueList list;
    // A value other than the result of 0, so that a write to last would show.
    list.last = 0.25f;
    EXPECT_EQ(PickSoundValue(list), 0.0f);
    EXPECT_EQ(list.last, 0.25f);
    EXPECT_EQ(CRandomGenerator::Global().Next(), twin.Next());
}
