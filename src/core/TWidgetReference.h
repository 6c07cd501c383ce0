#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/GuidT.h"

namespace Zell
{
// A widget named from outside its scene: its scene layer and its identifier.
struct TWidgetReference
{
    EApplicationSceneLayer layer = EApplicationSceneLayer::NONE;
    TWidgetGuid guid;

    bool IsNone() const { return layer == EApplicationSceneLayer::NONE && guid.IsNull(); }
    bool operator==(const TWidgetReference& o) const { return layer == o.layer && guid == o.guid; }
    bool operator!=(const TWidgetReference& o) const { return !(*this == o); }
};
} // namespace Zell
