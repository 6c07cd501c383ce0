#pragma once

#include "core/GuidT.h"
#include "core/Types.h"
#include "sound/SoundType.h"

#include <optional>
#include <string>

namespace Zell
{
class CScheduler;

// What the sound manager needs of the application above it: the settings, the clocks and the scenes
// on screen whose groups hold the sounds and whose schedulers time them.
class ISoundEngineHost
{
  public:
    enum class ESceneRole
    {
        // The head-up scene on the UI layer.
        HEAD_UP,
        // The pocket scene on the POCKET layer.
        POCKET,
        // The location scene on the SCENE layer.
        LOCATION,
    };

    struct TSoundScene
    {
        // The scene's identifier as a sound group.
        TSoundGuid group;
        // The scene's own scheduler; calls filed there die with the scene.
        CScheduler* scheduler = nullptr;
    };

    virtual ~ISoundEngineHost() = default;

    // The configured volume of the sound type (effects, environment, music), 0 to 1.
    virtual f32 GetConfiguredVolume(SoundType type) const = 0;
    virtual u32 GetGameTime() const = 0;
    // True from the moment the program began to end.
    virtual bool IsQuitting() const = 0;
    virtual bool IsWindowFocused() const = 0;
    // The scene that plays the role on its layer; none when the layer holds no scene of that kind.
    virtual std::optional<TSoundScene> FindSoundScene(ESceneRole role) = 0;
    // The folder that music tracks are copied to.
    virtual std::string GetDocumentsFolder() = 0;
};
} // namespace Zell
