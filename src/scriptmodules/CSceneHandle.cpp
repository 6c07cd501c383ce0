/*
 * Finds a scene again from its layer and address whenever a script uses it. Get throws where Find
 * gives null, and the typed Get also checks the class.
 */
#include "scriptmodules/CSceneHandle.h"

#include "core/IApplication.h"
#include "scenes/CBaseScene.h"
#include "scenes/CGameScene.h"

#include <stdexcept>

namespace Zell::Scripting
{
// The address is that of the IScene part, because Find compares it with an IScene pointer and the
// CBaseScene address may differ.
CSceneHandle::CSceneHandle(CBaseScene& scene)
    : m_Layer(scene.GetLayer()), m_Address(reinterpret_cast<std::uintptr_t>(static_cast<IScene*>(&scene))),
      m_Name(scene.GetName())
{
}

CBaseScene* CSceneHandle::Find() const
{
    IScene* scene = g_Application != nullptr ? g_Application->GetLayerScene(m_Layer) : nullptr;
    // The pointer is followed by the cast only after the match; an empty layer gives 0, which no
    // scene has as its address.
    return reinterpret_cast<std::uintptr_t>(scene) == m_Address ? dynamic_cast<CBaseScene*>(scene) : nullptr;
}

CBaseScene& CSceneHandle::Get() const
{
    CBaseScene* scene = Find();
    if (scene == nullptr)
        throw std::runtime_error("The scene '" + m_Name + "' is no longer on its layer");
    return *scene;
}

template <typename TScene> TScene& TTypedSceneHandle<TScene>::Get() const
{
    auto* scene = dynamic_cast<TScene*>(&CSceneHandle::Get());
    if (scene == nullptr)
        throw std::runtime_error("The scene is not of its script class any more");
    return *scene;
}

// The body of Get is not in the header, so each scene type used with the template needs a line
// here to link.
template class TTypedSceneHandle<CGameScene>;
} // namespace Zell::Scripting
