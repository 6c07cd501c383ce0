#pragma once

namespace Zell::Scripting
{
// The enum, the functions and the classes of animators in the module "scenery", registered into
// the module being initialised.
void BindAnimatorField();
void BindAddEnvelopeAnimator();
void BindAddDistortAnimator();
void BindAddPathAnimator();
void BindAnimatorClasses();
} // namespace Zell::Scripting
