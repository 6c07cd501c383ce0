// The scene model: construction, the record, update and draw, flags, names and the small queries.
#include "scenes/CBaseScene.h"

#include "core/CHtmlLog.h"
#include "core/IApplication.h"
#include "core/StringUtils.h"
#include "widgets/CAnimatorBase.h"
#include "widgets/CTextureSequencer.h"
#include "widgets/CWidget.h"

namespace Zell
{
CBaseScene::CBaseScene(const std::string& name, EApplicationSceneLayer layer)
    : m_Application(g_Application), m_Name(ToLowerAscii(name)), m_Path(MakeScenePath(name)), m_Layer(layer)
{
    // The name and the path are both set by now. A name such as "*abc" has no slash, so
    // MakeScenePath gave an empty path; this is logged and construction goes on.
    if (StartsWith(m_Name, "*") && m_Path.GetPath().empty())
        Log().BeginError() << "Scene name names no folder: " << m_Name;
    // A virtual call in a constructor can't reach a derived override, so this is this class's
    // Load. It gets the name as passed in, not the lower-cased m_Name.
    CBaseScene::Load(name);
}

CBaseScene::~CBaseScene()
{
    // Script objects go first, while the widgets that their code may still name exist.
    m_Scheduler.Clear();
    // The drag's share in its record goes first, then the record lists, and the script last,
    // because the records carry script handlers.
    EndDrag();
    m_DragDropInfos.clear();
    m_ItemDropInfos.clear();
    m_Script.Release();
}

void CBaseScene::Write(pugi::xml_node node) const
{
    static_cast<void>(node);
}

void CBaseScene::Read(const pugi::xml_node& element)
{
    // A null node returns before the base Read, so the fields and widgets already there stay as
    // they were.
    if (!element)
    {
        Log().BeginError() << "Empty scene: " << m_Name;
        return;
    }
    Generated::MScene::Read(element);
    // The list is copied because RemoveWidget changes the tree that it comes from.
    const WidgetList topLevel = m_WidgetTree.GetTopLevel();
    for (IWidget* widget : topLevel)
        m_WidgetTree.RemoveWidget(widget);
    Log() << "Loaded scene id=" << m_Name;
}

CHtmlLog& CBaseScene::Log()
{
    // The line is left open after the prefix, so the caller's text follows it.
    CHtmlLog& log = m_Application->Log();
    log << "[SCN] ";
    return log;
}

bool CBaseScene::Update(u32 elapsedMs)
{
    // Declared first, so it ends after the delayed calls have run, and widgets they removed stay
    // allocated until then.
    const CWidgetSafePoint safePoint(*this);
    AdvanceClock(elapsedMs);
    return m_Layer != EApplicationSceneLayer::DIALOG;
}

void CBaseScene::AdvanceClock(u32 elapsedMs)
{
    // GetTime reads the scheduler's clock, so the scheduler must advance before the dependency
    // timer is given the time.
    m_Scheduler.Update(elapsedMs);
    m_DependencyTimer.Invoke(GetTime());
}

void CBaseScene::Draw()
{
    const CWidgetSafePoint safePoint(*this);
    const u32 time = GetTime();
    // All top-level widgets are animated before the first is drawn, with one time for both passes.
    // The second loop takes a fresh snapshot, so it follows changes that the animators made to the
    // list.
    for (IWidget* widget : SnapshotForDrawing())
        widget->UpdateAnimators(time);
    for (IWidget* widget : SnapshotForDrawing())
        widget->Draw(time);
}

const std::vector<IWidget*>& CBaseScene::SnapshotForDrawing()
{
    const WidgetList& topLevel = m_WidgetTree.GetTopLevel();
    // Both loops of Draw walk this one vector by reference, so calling this method from inside
    // such a loop would invalidate it.
    m_DrawSnapshot.assign(topLevel.begin(), topLevel.end());
    return m_DrawSnapshot;
}

std::size_t CBaseScene::CollectWidgetsByName(const std::string& name, std::vector<IWidget*>& widgets)
{
    for (IWidget* widget : m_WidgetTree.GetTopLevel())
        Internal::CWidgetTree::CollectByName(widget, name, widgets);
    // This is the size of the whole vector, so pass an empty one, as FindWidgetAs does, to count
    // just the matches of this search.
    return widgets.size();
}

CWidget* CBaseScene::FindWidget(const std::string& name)
{
    // The first match alone is cast: if it is no CWidget the result is null, even when a later
    // widget of that name would fit.
    return FindWidgetAs<CWidget>(name);
}

void CBaseScene::FindWidgetUnderCursor(IWidget*& result, bool ignoreVisibility)
{
    for (IWidget* widget : m_WidgetTree.GetTopLevel())
        widget->HitTest(result, ignoreVisibility);
}

CWidget* CBaseScene::GetWidgetUnderCursor(bool ignoreVisibility)
{
    IWidget* result = nullptr;
    FindWidgetUnderCursor(result, ignoreVisibility);
    return dynamic_cast<CWidget*>(result);
}

std::string CBaseScene::GetStoryline() const
{
    // "hotel/lobby" gives "hotel". Without a slash, find returns npos and substr keeps the whole
    // name.
    return m_Name.substr(0, m_Name.find('/'));
}

void CBaseScene::SetFlag(const std::string& name, bool value)
{
    if (value)
        m_Flags.insert(name);
    else
        m_Flags.erase(name);
}

bool CBaseScene::GetFlag(const std::string& name)
{
    return m_Flags.count(name) != 0;
}

void CBaseScene::SetString(const std::string& name, const std::string& value)
{
    // An empty value is stored as no entry, so GetString can't tell a string set to empty from one
    // that was not set.
    if (value.empty())
        m_Strings.erase(name);
    else
        m_Strings[name] = value;
}

std::string CBaseScene::GetString(const std::string& name)
{
    const auto found = m_Strings.find(name);
    return found != m_Strings.end() ? found->second : std::string();
}

std::shared_ptr<IWidgetAnimator> CBaseScene::GetAnimatorById(const std::string& name) const
{
    for (const auto& [guid, animator] : m_Animators.GetMap())
        if (animator && animator->GetName() == name)
            return animator;
    return nullptr;
}

std::shared_ptr<CAnimatorBase> CBaseScene::CopyAnimatorById(const std::string& name) const
{
    const std::shared_ptr<IWidgetAnimator> animator = GetAnimatorById(name);
    // The clone is cast, so an animator that is no CAnimatorBase also gives null.
    return animator ? std::dynamic_pointer_cast<CAnimatorBase>(animator->Clone()) : nullptr;
}

void CBaseScene::SchedulerClear()
{
    m_Scheduler.Clear();
}

void CBaseScene::ClearAnimatorsScene()
{
    const WidgetList topLevel = m_WidgetTree.GetTopLevel();
    for (IWidget* widget : topLevel)
        widget->ClearAnimators();
}

void CBaseScene::ClearRenderAnimatorsScene()
{
    // The tree's map also holds nested widgets, which the top-level list leaves out. Pointers are
    // gathered first so that clearing can't disturb the walk over the map.
    std::vector<IWidget*> widgets;
    for (const auto& [guid, widget] : m_WidgetTree.GetMap())
        widgets.push_back(widget);
    for (IWidget* widget : widgets)
        widget->ClearRenderAnimators();
}

void CBaseScene::AddAnimation(const std::string& folder, const std::string& widgetName, u32 start, u32 duration,
                              u32 frameTime, bool loop, bool forward, bool pingPong, s32 firstFrame, bool crossFade)
{
    CWidget* widget = FindWidget(widgetName);
    if (widget == nullptr)
    {
        Log().BeginError() << "AddAnimation: no widget " << widgetName;
        return;
    }
    TSequenceSettings settings;
    settings.folder = folder;
    // The frame time holds for every frame the pattern can number.
    settings.frameDurations.assign(CTextureSequencer::MAX_FRAMES, frameTime);
    settings.framesPerSecond = 15.0f;
    settings.loop = loop;
    settings.forward = forward;
    settings.pingPong = pingPong;
    settings.firstFrame = static_cast<u32>(firstFrame);
    settings.playing = true;
    settings.crossFade = crossFade;
    // At scene time 5000, a start of 200 and a duration of 1000 give 5200 to 6200.
    settings.startTime = GetTime() + start;
    settings.endTime = settings.startTime + duration;
    widget->AddRenderAnimator(std::make_shared<CTextureSequencer>(settings));
}

// "*x/lobby/extra" takes the part between the first two slashes and gives "lobby/"; a plain
// "lobby" gives "locations/lobby/".
TResourcePath CBaseScene::MakeScenePath(const std::string& name)
{
    std::string folder;
    if (StartsWith(name, "*"))
    {
        const std::string::size_type first = name.find('/');
        if (first == std::string::npos)
            return TResourcePath();
        const std::string::size_type second = name.find('/', first + 1);
        folder = name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    else
    {
        folder = "locations/" + name;
    }
    TResourcePath path(folder);
    // An empty folder gets no slash, so the path stays empty and the constructor's check can see
    // it.
    if (!folder.empty())
        path.AppendSlash();
    return path;
}

std::string CBaseScene::MakeModuleName(const std::string& name)
{
    return ToLowerAscii(SlashesToUnderscores(ToLowerAscii(name)));
}

CBaseScene::CWidgetSafePoint::CWidgetSafePoint(CBaseScene& scene) : m_Scene(scene)
{
    ++m_Scene.m_SafePointDepth;
}

CBaseScene::CWidgetSafePoint::~CWidgetSafePoint()
{
    // Safe points nest: an inner one takes the depth from 2 to 1 and releases nothing, the
    // outermost takes it to 0 and releases.
    if (--m_Scene.m_SafePointDepth == 0)
        m_Scene.ReleaseRemovedWidgets();
}

bool CBaseScene::IsLeavingScene(const IWidget* widget) const
{
    // The walk starts at the widget itself and goes up to the root, so a child counts as leaving
    // when just its parent was removed. Null gives false.
    for (const IWidget* ancestor = widget; ancestor != nullptr; ancestor = ancestor->GetParent())
        if (m_WidgetTree.IsRemoved(ancestor))
            return true;
    return false;
}

void CBaseScene::ReleaseRemovedWidgets()
{
    // This must come before the release: it reads the widget's ancestors, and m_DraggedWidget
    // would otherwise point to a destroyed widget.
    if (m_DraggedWidget != nullptr && IsLeavingScene(m_DraggedWidget))
        EndDrag();
    m_WidgetTree.ReleaseRemoved();
}
} // namespace Zell
