#pragma once

namespace Zell
{
// The running application's sound manager gets its periodic update, so that music streams on
// through long loading steps; nothing happens without an application.
void SoundTick();
} // namespace Zell
