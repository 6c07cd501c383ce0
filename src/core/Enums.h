#pragma once

namespace Zell
{
enum class EDifficulty
{
    NORMAL = 0,
    CHALLENGE = 1,
};

namespace UI
{
enum TDialogResult
{
    NO_RESULT = 0,
    YES = 1,
    NO = 2,
};
} // namespace UI

// Scene types; their XML texts are none, comics, mg, ho, pocket, interface, tutorial.
enum class SceneType
{
    GAME = 0,
    CUTSCENE = 1,
    MINIGAME = 2,
    HIDDENOBJECT = 3,
    POCKET = 4,
    UI = 5,
    TUTORIAL = 6,
};
} // namespace Zell
