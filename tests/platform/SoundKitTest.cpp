#include "platform/soundkit/SoundKit.h"

#include "FakePlatform.h"
#include "MemoryFileFactory.h"
#include "SoundFixtures.h"
#include "TempDir.h"
#include "core/TIrrPtr.h"
#include "platform/CSystemClock.h"
#include "platform/soundkit/CVirtualSoundEngine.h"
#include "platform/soundkit/ISound.h"
#include "platform/soundkit/ISoundDeviceList.h"
#include "platform/soundkit/ISoundEngine.h"
#include "platform/soundkit/ISoundSource.h"
#include "platform/soundkit/ISoundStopEventReceiver.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Zell;
using namespace Zell::SoundKit;
using namespace ZellTest;

namespace
{
// Records every stop report; an action may run inside a report.
class RecordingReceiver : public ISoundStopEventReceiver
{
  public:
    struct TReport
    {
        ISound* sound;
        EStopEventCause cause;
        void* userData;
    };

    void OnSoundStopped(ISound* sound, EStopEventCause cause, void* userData) override
    {
        reports.push_back({sound, cause, userData});
        if (onStop)
            onStop(sound);
    }

    std::vector<TReport> reports;
    std::function<void(ISound*)> onStop;
};

// A kit engine of a driver over files in memory.
class SoundKitTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        factory->files["tone.ogg"] = ToneOgg(1.0);
        factory->files["short.ogg"] = ToneOgg(0.25);
        StartEngine(ESoundOutputDriver::VIRTUAL);
    }

    void StartEngine(ESoundOutputDriver driver)
    {
        TSoundKitContext context;
        context.clock = clock;
        engine = TIrrPtr<ISoundEngine>(createIrrKlangDevice(driver, 0, nullptr, SOUND_KIT_VERSION, context));
        ASSERT_TRUE(engine);
        engine->addFileFactory(factory.Get());
    }

    // A tracked sound started at once, with the receiver on it.
    TIrrPtr<ISound> Start(const char* name, bool looped = false, void* userData = nullptr)
    {
        TIrrPtr<ISound> sound(engine->play2D(name, looped, true, true));
        if (sound)
        {
            sound->setSoundStopEventReceiver(&receiver, userData);
            sound->setIsPaused(false);
        }
        return sound;
    }

    void Advance(u32 ms)
    {
        clock->now += ms;
        engine->update();
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    TIrrPtr<MemoryFileFactory> factory{new MemoryFileFactory()};
    RecordingReceiver receiver;
    TIrrPtr<ISoundEngine> engine;
};
} // namespace

TEST_F(SoundKitTest, AStartedSoundAdvancesOnlyWhilePlayingAndReportsItsEndOnce)
{
    TIrrPtr<ISound> sound(engine->play2D("tone.ogg", false, true, true));
    ASSERT_TRUE(sound);
    sound->setSoundStopEventReceiver(&receiver, this);
    EXPECT_EQ(sound->getPlayLength(), 1000u);
    Advance(300);
    EXPECT_EQ(sound->getPlayPosition(), 0u) << "paused";

    sound->setIsPaused(false);
    Advance(400);
    EXPECT_EQ(sound->getPlayPosition(), 400u);
    sound->setIsPaused(true);
    Advance(5000);
    sound->setIsPaused(false);
    Advance(599);
    EXPECT_TRUE(receiver.reports.empty());
    Advance(1);
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_EQ(receiver.reports[0].sound, sound.Get());
    EXPECT_EQ(receiver.reports[0].cause, EStopEventCause::FINISHED_PLAYING);
    EXPECT_EQ(receiver.reports[0].userData, this);
    EXPECT_TRUE(sound->isFinished());

    sound->stop();
    Advance(1000);
    EXPECT_EQ(receiver.reports.size(), 1u);
}

TEST_F(SoundKitTest, ALoopedSoundGoesRoundUntilStopped)
{
    const TIrrPtr<ISound> sound = Start("short.ogg", true);
    Advance(1100);
    EXPECT_EQ(sound->getPlayPosition(), 100u);
    EXPECT_TRUE(receiver.reports.empty());
    sound->stop();
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_EQ(receiver.reports[0].cause, EStopEventCause::STOPPED_BY_USER);
}

TEST_F(SoundKitTest, EachWayOfStoppingReportsItsCauseAtOnce)
{
    const struct
    {
        const char* what;
        std::function<void()> stop;
        EStopEventCause cause;
    } cases[] = {
        {"stopAllSounds", [this] { engine->stopAllSounds(); }, EStopEventCause::STOPPED_BY_USER},
        {"removeAllSoundSources", [this] { engine->removeAllSoundSources(); }, EStopEventCause::SOURCE_REMOVED},
        {"the engine's end", [this] { engine.Reset(); }, EStopEventCause::STOPPED_BY_USER},
    };
    for (const auto& item : cases)
    {
        StartEngine(ESoundOutputDriver::VIRTUAL);
        receiver.reports.clear();
        const TIrrPtr<ISound> first = Start("tone.ogg", true);
        const TIrrPtr<ISound> second = Start("short.ogg");
        item.stop();
        ASSERT_EQ(receiver.reports.size(), 2u) << item.what;
        for (const auto& report : receiver.reports)
            EXPECT_EQ(report.cause, item.cause) << item.what;
        EXPECT_TRUE(first->isFinished() && second->isFinished()) << item.what;
    }
}

TEST_F(SoundKitTest, AReceiverMayStopAndStartSoundsInsideAReport)
{
    const TIrrPtr<ISound> first = Start("tone.ogg", true);
    const TIrrPtr<ISound> second = Start("tone.ogg", true);
    TIrrPtr<ISound> started;
    receiver.onStop = [&](ISound* stopped)
    {
        if (stopped == first.Get())
        {
            second->stop();
            started = TIrrPtr<ISound>(engine->play2D("short.ogg", false, false, true));
        }
    };
    first->stop();
    EXPECT_EQ(receiver.reports.size(), 2u);
    ASSERT_TRUE(started);
    EXPECT_FALSE(started->isFinished());
    Advance(250);
    EXPECT_TRUE(started->isFinished());
}

TEST_F(SoundKitTest, FilesComeFromTheFactoryAddedLastAndNeverFromDisk)
{
    TIrrPtr<MemoryFileFactory> later(new MemoryFileFactory());
    later->files["tone.ogg"] = ToneOgg(2.0);
    engine->addFileFactory(later.Get());
    EXPECT_EQ(Start("tone.ogg")->getPlayLength(), 2000u);
    EXPECT_EQ(Start("short.ogg")->getPlayLength(), 250u);

    TempDir folder;
    WriteFile(folder.File("disk.ogg"), ToneOgg(1.0));
    EXPECT_FALSE(Start(folder.File("disk.ogg").c_str()));
}

TEST_F(SoundKitTest, EveryDriverRefusesFilesThatDoNotDecode)
{
    const std::string good = ToneOgg(1.0);
    factory->files["empty.ogg"] = "";
    factory->files["text.ogg"] = "OggS? no, only words";
    factory->files["cut.ogg"] = TruncatedOgg(good, 0.6);
    factory->files["changed.ogg"] = CorruptedOgg(good, good.size() / 3);
    for (const auto driver : {ESoundOutputDriver::VIRTUAL, ESoundOutputDriver::AUTO_DETECT})
    {
        StartEngine(driver);
        for (const char* name : {"missing.ogg", "empty.ogg", "text.ogg", "cut.ogg", "changed.ogg"})
            EXPECT_FALSE(Start(name)) << name;
        EXPECT_TRUE(Start("tone.ogg"));
    }
}

TEST_F(SoundKitTest, SourcesAreKnownOnceUntilRemoved)
{
    EXPECT_NE(engine->addSoundSourceFromFile("tone.ogg", EStreamMode::STREAMING, false), nullptr);
    EXPECT_EQ(engine->addSoundSourceFromFile("tone.ogg", EStreamMode::STREAMING, false), nullptr);
    engine->removeAllSoundSources();
    ISoundSource* source = engine->addSoundSourceFromFile("tone.ogg", EStreamMode::STREAMING, false);
    ASSERT_NE(source, nullptr);
    EXPECT_STREQ(source->getName(), "tone.ogg");
}

TEST_F(SoundKitTest, VolumeAndPanStayInTheirRanges)
{
    const TIrrPtr<ISound> sound = Start("tone.ogg");
    sound->setVolume(1.7f);
    sound->setPan(-3.0f);
    EXPECT_EQ(sound->getVolume(), 1.0f);
    EXPECT_EQ(sound->getPan(), -1.0f);
    sound->setVolume(-0.5f);
    sound->setPan(0.25f);
    EXPECT_EQ(sound->getVolume(), 0.0f);
    EXPECT_EQ(sound->getPan(), 0.25f);
}

TEST_F(SoundKitTest, TheNullDriverAcceptsEverythingAndNeverEnds)
{
    StartEngine(ESoundOutputDriver::NULL_DRIVER);
    EXPECT_STREQ(engine->getDriverName(), "NULL");
    const TIrrPtr<ISound> sound = Start("missing.ogg");
    ASSERT_TRUE(sound);
    Advance(60000);
    EXPECT_FALSE(sound->isFinished());
    const TIrrPtr<ISoundDeviceList> devices(createSoundDeviceList(ESoundOutputDriver::NULL_DRIVER, SOUND_KIT_VERSION));
    EXPECT_EQ(devices->getDeviceCount(), 0);
}

TEST_F(SoundKitTest, AnotherVersionGetsNothing)
{
    EXPECT_EQ(createIrrKlangDevice(ESoundOutputDriver::NULL_DRIVER, 0, nullptr, "1.2.0"), nullptr);
    EXPECT_EQ(createSoundDeviceList(ESoundOutputDriver::AUTO_DETECT, nullptr), nullptr);
}

// The real output, on OpenAL's device without output (the tests' environment chooses it).
TEST_F(SoundKitTest, OpenALPlaysASoundToItsEndInRealTime)
{
    const TIrrPtr<ISoundDeviceList> devices(createSoundDeviceList(ESoundOutputDriver::AUTO_DETECT, SOUND_KIT_VERSION));
    ASSERT_TRUE(devices);
    ASSERT_GE(devices->getDeviceCount(), 1);
    StartEngine(ESoundOutputDriver::AUTO_DETECT);
    EXPECT_EQ(std::string(engine->getDriverName()), std::string("OpenAL (") + devices->getDeviceDescription(0) + ")");

    const TIrrPtr<ISound> sound = Start("short.ogg");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->getPlayLength(), 250u);
    Platform::CSystemClock system;
    const u32 start = system.GetTickCount();
    u32 seenPosition = 0;
    while (receiver.reports.empty() && system.GetTickCount() - start < 5000)
    {
        engine->update();
        seenPosition = std::max(seenPosition, sound->getPlayPosition());
        system.Sleep(10);
    }
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_EQ(receiver.reports[0].cause, EStopEventCause::FINISHED_PLAYING);
    EXPECT_GE(system.GetTickCount() - start, 200u);
    EXPECT_GT(seenPosition, 0u);
}

TEST_F(SoundKitTest, OpenALLoopsASoundUntilStopped)
{
    StartEngine(ESoundOutputDriver::AUTO_DETECT);
    const TIrrPtr<ISound> sound = Start("short.ogg", true);
    ASSERT_TRUE(sound);
    Platform::CSystemClock system;
    const u32 start = system.GetTickCount();
    while (system.GetTickCount() - start < 700)
    {
        engine->update();
        system.Sleep(10);
    }
    EXPECT_TRUE(receiver.reports.empty());
    EXPECT_LT(sound->getPlayPosition(), 250u);
    sound->stop();
    ASSERT_EQ(receiver.reports.size(), 1u);
    EXPECT_EQ(receiver.reports[0].cause, EStopEventCause::STOPPED_BY_USER);
}

TEST(SoundKit, WithoutAnyDeviceTheSystemOutputDoesNotStart)
{
    const ScopedEnv noDevice("ALSOFT_DRIVERS", "none");
    EXPECT_EQ(createIrrKlangDevice(ESoundOutputDriver::AUTO_DETECT, MUTE_IF_NOT_FOCUSED, nullptr, SOUND_KIT_VERSION),
              nullptr);
    const TIrrPtr<ISoundDeviceList> devices(createSoundDeviceList(ESoundOutputDriver::AUTO_DETECT, SOUND_KIT_VERSION));
    EXPECT_EQ(devices->getDeviceCount(), 0);
}
