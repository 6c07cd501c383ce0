#pragma once

namespace Zell::Scripting
{
// The value classes of the module "zell", registered into the module being initialised.
void BindPyAppLogger();
void BindAngle();
void BindVec2f();
void BindTColor();
} // namespace Zell::Scripting
