#pragma once

#include <array>
#include <vector3d.h>

namespace Zell
{
class IWidget;

// The widget's screen corners as a quad is drawn: (0, 0), (w, 0), (w, h), (0, h), each at the sprites' depth.
std::array<irr::core::vector3df, 4> WidgetScreenQuad(const IWidget& widget);
} // namespace Zell
