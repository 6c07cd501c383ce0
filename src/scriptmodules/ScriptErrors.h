#pragma once

namespace Zell::Scripting
{
// Makes every engine exception that reaches a script call a RuntimeError with the exception's
// text; an argument out of its type's range stays the binding layer's OverflowError. The module
// "zell" registers it; "scenery" imports "zell" first.
void TranslateEngineExceptions();
} // namespace Zell::Scripting
