/*
 * Sets up a sound engine with enough data to try each way a sound can play, repeat or fail. SetUp
 * writes the audio and XML files, starts the engine, loads the definitions and puts the location
 * scene on screen. Tests show the pocket and head-up scenes themselves when they need them.
 * Playing then tells which sound the engine has on record for a group and code.
 */
#pragma once

#include "SoundTestFixture.h"
#include "sound/SoundEventLoading.h"

namespace ZellTest
{
// A location, a pocket and a head-up scene with their sound definitions, two music tracks and a
// broken one; the location scene is on screen and the manager is started.
class SoundEngineTest : public SoundTest
{
  protected:
    static constexpr const char* LOCATION = "a6244738-5c8e-46ad-b9cb-9983784f02a1";
    static constexpr const char* POCKET = "4596fcf1-34aa-4b60-b9a0-b5678a5e86ab";
    static constexpr const char* HEAD_UP = "4c4667f0-397a-4ab0-8d04-7f104648fba9";

    // Files come before the loaders that read them. The location is shown last; without a scene, a
    // sound event has no group to search.
    void SetUp() override
    {
        const std::string tone = ToneOgg(1.0);
        WriteData("locations/INTRO/HALL/sound/click.ogg", ToneOgg(0.2, 3000.0));
        WriteData("locations/INTRO/HALL/sound/clock.ogg", tone);
        // Cut in half, so it exists but cannot be loaded, unlike 'missing', which has no file at
        // all.
        WriteData("locations/INTRO/HALL/sound/broken.ogg", TruncatedOgg(tone, 0.5));
        WriteData("locations/INTRO/DESK/sound/tone.ogg", tone);
        WriteData("locations/UI/INV/sound/tone.ogg", tone);
        WriteData("music/theme.ogg", ToneOgg(4.0, 220.0));
        WriteData("music/other.ogg", ToneOgg(2.0, 330.0));
        WriteData("music/bad.ogg", "not music");
        // Each code stands for one case. 'click' halves the music for 2 s, 'clock' repeats after
        // pauses of 2 to 4 s, and 'wind' loops without a pause. The pause of 'once' is 0.4 ms,
        // which becomes 0 in whole milliseconds. 'both' is defined in all three groups, to show
        // which one is searched first.
        WriteSounds("locations/INTRO/HALL", LOCATION,
                    "<Sound code='click' file='click' volume='0.8' musicfade_t='2' musicfade_k='0.5'/>"
                    "<Sound code='clock' file='clock' soundtype='ambient' loop='True' pause='2/4' delay='0.5'/>"
                    "<Sound code='wind' file='clock' soundtype='ambient' loop='True'/>"
                    "<Sound code='once' file='clock' soundtype='ambient' loop='True' pause='0.0004'/>"
                    "<Sound code='jingle' file='clock' soundtype='music' pause='1'/>"
                    "<Sound code='broken' file='broken'/>"
                    "<Sound code='missing' file='missing'/>"
                    "<Sound code='both' file='clock'/>");
        WriteSounds("locations/INTRO/DESK", POCKET, "<Sound code='both' file='tone'/><Sound code='desk' file='tone'/>");
        WriteSounds("locations/UI/INV", HEAD_UP, "<Sound code='both' file='tone'/><Sound code='ui' file='tone'/>");

        ASSERT_TRUE(engine.Init());
        LoadMusic(engine.GetDefinitions());
        LoadSoundEvents(engine.GetDefinitions());
        host.Show(ESceneRole::LOCATION, Group(LOCATION));
    }

    void WriteSounds(const std::string& folder, const char* group, const std::string& sounds) const
    {
        std::string text = "<Scene>" + sounds + "</Scene>";
        // Puts the group's uid into every sound element, so the lists above need not repeat it.
        // "<Sound " has 7 characters, so the attribute goes right behind the space. The search
        // resumes one character further on and cannot find the same element twice.
        for (auto at = text.find("<Sound "); at != std::string::npos; at = text.find("<Sound ", at + 1))
            text.insert(at + 7, std::string("uid='") + group + "' ");
        WriteData(folder + "/sounds.xml", text);
    }

    static Zell::TSoundGuid Group(const char* guid) { return Zell::TSoundGuid::FromString(guid); }

    // The kit's sound of the record under the locator; null when none plays there.
    Zell::SoundKit::ISound* Playing(const char* group, const std::string& code) const
    {
        const Zell::TPlayingSound* record = engine.FindPlayingSound(Group(group), code);
        return record != nullptr ? record->sound : nullptr;
    }
};
} // namespace ZellTest
