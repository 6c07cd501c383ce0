#pragma once

#include "core/EApplicationSceneLayer.h"
#include "core/Types.h"

#include <boost/python/object_fwd.hpp>

namespace Zell
{
class IScene;

namespace Scripting
{
// Scripts pass layers as plain ints; one outside 0 to 5 reaches the application as such, whose
// layer operations ignore it.
inline EApplicationSceneLayer LayerFromScript(int layer)
{
    return static_cast<EApplicationSceneLayer>(static_cast<u32>(layer));
}

// The script object of a scene on its layer: a CGameScene for a location scene, a CScene for any
// other base scene, None for no scene and one of another class.
boost::python::object WrapScene(IScene* scene);

// The classes of the module "scenery", registered into the module being initialised.
void BindScene();
void BindGameScene();
} // namespace Scripting
} // namespace Zell
