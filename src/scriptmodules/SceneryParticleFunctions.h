#pragma once

namespace Zell::Scripting
{
// The particle functions of the module "scenery", registered into the module being initialised.
void BindAddParticleAnimator();
void BindAddParticles();
} // namespace Zell::Scripting
