/*
 * Checks the generator against known numbers, its restart from a seed, its conversion to a float
 * and the exchange of the global instance.
 */
#include "core/CRandomGenerator.h"

#include <gtest/gtest.h>

using namespace Zell;

TEST(RandomGenerator, PublishedSequenceForSeed5489)
{
    // This is the default seed of std::mt19937, which gives the same first numbers.
    CRandomGenerator generator;
    generator.Seed(5489);
    EXPECT_EQ(generator.Next(), 3499211612u);
    EXPECT_EQ(generator.Next(), 581869302u);
    EXPECT_EQ(generator.Next(), 3890346734u);
}

TEST(RandomGenerator, ReseedingRestartsTheSequence)
{
    CRandomGenerator generator(42);
    const u32 first = generator.Next();
    // Draws more numbers than the 624 words of state, so reseeding has to rebuild all of it.
    for (int i = 0; i < 1000; ++i)
        generator.Next();
    generator.Seed(42);
    EXPECT_EQ(generator.Next(), first);
}

TEST(RandomGenerator, UnitFloatReachesOneOnlyForTheTop128)
{
    EXPECT_EQ(CRandomGenerator::ToUnitFloat(0), 0.0f);
    EXPECT_EQ(CRandomGenerator::ToUnitFloat(0xffffffffu), 1.0f);
    // Just below 2^32 floats are 256 apart. 2^32 - 128 lies halfway and rounds up to 2^32, giving
    // 1; one less rounds down.
    EXPECT_EQ(CRandomGenerator::ToUnitFloat(0xffffffffu - 127), 1.0f);
    EXPECT_LT(CRandomGenerator::ToUnitFloat(0xffffffffu - 128), 1.0f);
}

TEST(RandomGenerator, GlobalGeneratorCanBeReplaced)
{
    CRandomGenerator::InstallGlobal(std::make_unique<CRandomGenerator>(5489));
    EXPECT_EQ(CRandomGenerator::Global().Next(), 3499211612u);
    // RandomFloat draws from the installed generator and so gets its second number.
    const f32 value = RandomFloat();
    EXPECT_EQ(value, CRandomGenerator::ToUnitFloat(581869302u));
}
