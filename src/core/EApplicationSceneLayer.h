/*
 * Numbers the scene layers so that they can index arrays; both conversions are plain casts without
 * a range check.
 */
#pragma once

#include "core/Types.h"

#include <cstddef>

namespace Zell
{
enum class EApplicationSceneLayer : u32
{
    SCENE = 0,
    POCKET = 1,
    UI = 2,
    TUTORIAL = 3,
    DIALOG = 4,
    POPUPS = 5,
    NONE = 6, // "no layer" in widget references
};

// NONE is left out, so LayerIndex(NONE) gives 6, one past an array of this size.
constexpr std::size_t SCENE_LAYER_COUNT = 6;

constexpr std::size_t LayerIndex(EApplicationSceneLayer layer)
{
    return static_cast<std::size_t>(layer);
}

constexpr EApplicationSceneLayer LayerFromIndex(std::size_t index)
{
    return static_cast<EApplicationSceneLayer>(index);
}
} // namespace Zell
