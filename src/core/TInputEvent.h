#pragma once

#include "core/Types.h"

namespace Zell
{
// The engine's input event, positions in design coordinates.
struct TInputEvent
{
    enum EKind : u32
    {
        LMOUSE_DOWN = 0,
        LMOUSE_UP = 1,
        RMOUSE_DOWN = 2,
        RMOUSE_UP = 3,
        MOUSE_MOVE = 4,
        KEY_DOWN = 5,
        GUI_EVENT = 6,
    };

    EKind kind = MOUSE_MOVE;
    f32 x = 0.0f;
    f32 y = 0.0f;
    u32 keyCode = 0;
    u32 character = 0;
};
} // namespace Zell
