#pragma once

#include "SoundFixtures.h"
#include "TestApplication.h"
#include "core/CHtmlLog.h"
#include "core/CScheduler.h"
#include "platform/soundkit/CVirtualSoundEngine.h"
#include "resources/CFileSystemResourcePack.h"
#include "sound/CSoundEngine.h"
#include "sound/ISoundEngineHost.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZellTest
{
// The settings, clocks and scenes on screen that the sound manager asks for, set by the test.
class FakeSoundHost : public Zell::ISoundEngineHost
{
  public:
    using ESceneRole = Zell::ISoundEngineHost::ESceneRole;

    Zell::f32 GetConfiguredVolume(Zell::SoundType type) const override { return volumes[static_cast<int>(type)]; }
    Zell::u32 GetGameTime() const override { return gameTime; }
    bool IsQuitting() const override { return quitting; }
    bool IsWindowFocused() const override { return true; }
    std::optional<TSoundScene> FindSoundScene(ESceneRole role) override
    {
        const auto found = scenes.find(role);
        if (found == scenes.end())
            return std::nullopt;
        return TSoundScene{found->second.group, found->second.scheduler.get()};
    }
    std::string GetDocumentsFolder() override { return documents; }

    // A scene of the role on screen with a scheduler of its own; hiding it drops its scheduled calls.
    void Show(ESceneRole role, const Zell::TSoundGuid& group)
    {
        scenes[role] = {group, std::make_unique<Zell::CScheduler>()};
    }
    void Hide(ESceneRole role) { scenes.erase(role); }
    Zell::CScheduler& Scheduler(ESceneRole role) { return *scenes.at(role).scheduler; }

    // Effects, environment, music.
    std::array<Zell::f32, 3> volumes{0.75f, 0.6f, 0.5f};
    Zell::u32 gameTime = 1000;
    bool quitting = false;
    std::string documents;

  private:
    struct TScene
    {
        Zell::TSoundGuid group;
        std::unique_ptr<Zell::CScheduler> scheduler;
    };
    std::map<ESceneRole, TScene> scenes;
};

// A sound manager on the virtual driver over a data folder, with the application's log on its console.
class SoundTest : public ::testing::Test, protected ApplicationFixtureBase
{
  protected:
    using ESceneRole = Zell::ISoundEngineHost::ESceneRole;

    struct TLogLine
    {
        std::string text;
        bool error;
    };

    SoundTest() { app.resourcePack = std::make_unique<Zell::Internal::CFileSystemResourcePack>(data.Path()); }

    void WriteData(const std::string& relative, const std::string& content) const
    {
        WriteFile(data.File(relative), content);
    }

    // The application log's lines since the start, without their "[APP] ".
    std::vector<TLogLine> LogLines() const
    {
        std::vector<TLogLine> lines(1);
        for (const auto& [colour, piece] : platform.console->pieces)
        {
            if (piece == "\n")
            {
                lines.emplace_back();
                continue;
            }
            lines.back().text += piece;
            lines.back().error = lines.back().error || colour == Zell::CHtmlLog::COLOUR_BRIGHT_RED;
        }
        for (TLogLine& line : lines)
            if (line.text.rfind("[APP] ", 0) == 0)
                line.text.erase(0, 6);
        return lines;
    }
    std::size_t CountLines(const std::string& text, bool error = false) const
    {
        std::size_t count = 0;
        for (const TLogLine& line : LogLines())
            count += line.text == text && line.error == error ? 1 : 0;
        return count;
    }
    std::size_t CountLinesStartingWith(const std::string& prefix) const
    {
        std::size_t count = 0;
        for (const TLogLine& line : LogLines())
            count += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    // Moves the kit's clock and the tick count on, and runs the manager's update.
    void Advance(Zell::u32 ms)
    {
        clock->now += ms;
        engine.Update();
    }

    // Moves the game clock on by the same amount for every scene on screen, running their calls.
    void RunScenes(ESceneRole role, Zell::u32 ms) { host.Scheduler(role).Update(ms); }

    Zell::SoundKit::CVirtualSoundEngine& Kit() const
    {
        return static_cast<Zell::SoundKit::CVirtualSoundEngine&>(*engine.GetKitEngine());
    }

    TestApplication app{platform, "--console"};
    TempDir data;
    FakeSoundHost host;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    Zell::CSoundEngine engine{host, clock,
                              Zell::CSoundEngine::TKitChoice{Zell::SoundKit::ESoundOutputDriver::VIRTUAL, clock}};
};
} // namespace ZellTest
