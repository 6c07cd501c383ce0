#pragma once

#include "core/Types.h"
#include "core/Vec2.h"

#include <set>
#include <string>
#include <vector>

namespace Zell
{
using Vec2i = Vec2<s32>;

struct Vec3f
{
    f32 x = 0.0f;
    f32 y = 0.0f;
    f32 z = 0.0f;

    Vec3f() = default;
    Vec3f(f32 ax, f32 ay, f32 az) : x(ax), y(ay), z(az) {}

    bool operator==(const Vec3f& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3f& o) const { return !(*this == o); }
};

// The value kinds of the data files that are containers.
using TPoints = std::vector<Vec2f>;
using TTags = std::set<std::string>;
} // namespace Zell
