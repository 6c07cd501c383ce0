/*
 * Checks that starting the application sets the particle kit's global time steps: steps clamped at
 * 0.15, adaptive between 0.01 and 0.1.
 */
#include "TestApplication.h"
#include "platform/particlekit/System.h"

#include <gtest/gtest.h>

namespace
{
class ParticleStepSettings : public ::testing::Test, protected ZellTest::ApplicationFixtureBase
{
};
} // namespace

TEST_F(ParticleStepSettings, InitClampsAndAdaptsTheKitsSteps)
{
    // The settings are static and outlive a test, so they are first set to something else.
    // Otherwise values left by an earlier start would pass.
    SPK::System::setClampStep(false);
    SPK::System::useRealStep();
    ZellTest::TestApplication app(platform);
    app.Init();
    EXPECT_TRUE(SPK::System::isClampStepEnabled());
    EXPECT_EQ(SPK::System::getClampStep(), 0.15f);
    EXPECT_EQ(SPK::System::getStepMode(), SPK::STEP_ADAPTIVE);
    EXPECT_EQ(SPK::System::getMinStep(), 0.01f);
    EXPECT_EQ(SPK::System::getMaxStep(), 0.1f);
}
