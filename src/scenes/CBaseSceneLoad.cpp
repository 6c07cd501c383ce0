// Scene loading from the scene's folder.
#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "particles/CSparkLoader.h"
#include "resources/CXmlReader.h"
#include "resources/IResourcePack.h"
#include "resources/XXmlError.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSavedGame.h"
#include "storage/RecordLoaders.h"
#include "widgets/AnimatorFactory.h"
#include "widgets/IWidget.h"
#include "widgets/IWidgetAnimator.h"

namespace Zell
{
namespace
{
constexpr f32 FADE_IN_LEVEL = 0.1f;
} // namespace

// True only when both the scene record and the widgets were read; a missing particle file doesn't
// change the result.
bool CBaseScene::Load(const std::string& name)
{
    const bool read = LoadRecordAndWidgets(TResourcePath("locations/" + name));
    if (read && !m_Path.GetPath().empty())
    {
        LoadAnimatorInfos(m_Path, m_Animators, &CreateAnimatorFromXml);
        LoadDragDropInfos(m_Path, m_DragDropInfos);
        LoadItemDropInfos(m_Path, m_ItemDropInfos);
        // Runs after the drag records are loaded, since it matches their draguid against widget
        // uids. Only top-level widgets are compared, so a nested drag widget gets no hand cursor
        // here.
        for (IWidget* widget : m_WidgetTree.GetTopLevel())
            for (const auto& record : m_DragDropInfos)
                if (record->draguid == widget->uid)
                    widget->SetCursor("hand");
        Quest::CQuestEngine& quests = m_Application->GetSavedGame()->GetQuestEngine();
        quests.OnSceneVisited(uid);
        quests.OnSceneLoaded(uid);
    }
    // Also after a failed load: a main scene that cannot show what it lacks must not stay black.
    StartFadeInWhenBlack();
    if (!read)
        return false;
    Log() << "--- Load particles";
    LoadParticles();
    return true;
}

bool CBaseScene::LoadRecordAndWidgets(const TResourcePath& folder)
{
    const IResourcePack* pack = m_Application->GetResourcePack();
    // Having no resource pack is handled like a missing folder: the load fails and m_FolderFound
    // is not set.
    if (pack == nullptr || !pack->DirectoryExists(folder))
    {
        Log() << "Resource not found: " << folder.GetPath();
        return false;
    }
    // Set before any parsing, so OnSceneLoad still imports the scene's script module when
    // scene.xml or widgets.xml fails.
    m_FolderFound = true;

    Log() << "--- Load scene info";
    {
        const CXmlReader reader(folder + "/scene.xml", "Scene");
        const pugi::xml_node root = reader.GetRoot();
        if (!root)
        {
            Log().BeginError() << "Scene:Info loading error. No file, bad file or empty file.\n";
            return false;
        }
        try
        {
            Read(root);
        }
        catch (const XXmlError& error)
        {
            Log().BeginError() << "Scene:Info loading error:\n" << error.what();
            return false;
        }
    }

    Log() << "--- Load widgets";
    return LoadWidgets(folder);
}

bool CBaseScene::LoadWidgets(const TResourcePath& folder)
{
    const CXmlReader reader(folder + "/widgets.xml", "Scene");
    // A null root has no children in pugixml, so a widgets.xml without a root yields no widgets
    // and still counts as success, unlike scene.xml.
    for (pugi::xml_node element = reader.GetRoot().child("Widget"); element; element = element.next_sibling("Widget"))
    {
        std::unique_ptr<IWidget> made =
            m_Application->CreateWidget(this, nullptr, element.attribute("subclass").value());
        // An element for which no widget is made is skipped, and the rest still load.
        if (!made)
            continue;
        // The tree takes ownership before Read, so the catch block can remove the widget through
        // the tree.
        IWidget* widget = m_WidgetTree.Adopt(std::move(made));
        try
        {
            widget->Read(element);
        }
        catch (const XXmlError& error)
        {
            // The widget that failed goes with the children it registered; those before it stay.
            m_WidgetTree.Unregister(widget);
            Log().BeginError() << "Scene:Widgets loading error:\n" << error.what();
            return false;
        }
        // Reached only after a successful Read, so a half-read widget never joins the top level.
        m_WidgetTree.AddTopLevel(widget);
    }
    return true;
}

void CBaseScene::StartFadeInWhenBlack()
{
    // The comparison is strict: a level of 0.5 starts the fade, exactly 0.1 does not.
    if (m_Layer == EApplicationSceneLayer::SCENE && m_Application->GetFadeLevel() > FADE_IN_LEVEL)
        m_Application->StartFadeIn();
}

void CBaseScene::LoadParticles()
{
    // No separator is added, so m_Path must end in one: "locations/a/" gives
    // "locations/a/particles/particles.xml".
    const TResourcePath path(m_Path.GetPath() + "particles/particles.xml");
    const IResourcePack* pack = m_Application->GetResourcePack();
    if (pack == nullptr || !pack->Exists(path))
        return;
    m_ParticleLoader = std::make_shared<Vosk::CSparkLoader>(pack->GetResource(path), path.GetPath());
}
} // namespace Zell
