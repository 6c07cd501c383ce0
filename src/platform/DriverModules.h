#pragma once

namespace Zell::Platform
{
// In sanitizer builds, keeps the dynamically loaded GL driver modules mapped until the process
// ends, so that leak reports about them name their module instead of an unloaded one.
void KeepGraphicsDriverModulesLoaded();
} // namespace Zell::Platform
