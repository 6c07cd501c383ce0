#include "scenes/CGameScene.h"

#include "core/IApplication.h"
#include "scenes/SceneScriptCalls.h"
#include "sound/CSoundEngine.h"
#include "storage/CStorageSet.h"

namespace Zell
{
namespace
{
// Game-clock milliseconds after the last change before one misclick is forgotten.
constexpr u32 MISCLICK_DECAY_MS = 3000;

constexpr s32 MODE_TRUE = 1;
constexpr s32 MODE_FALSE = 2;

// The modes a scene type gives the record's "auto" modes, in the order skipcomics, hint, skip,
// help, inventory, strategy; null for types that keep them.
const s32* DefaultModesFor(SceneType type)
{
    static constexpr s32 GAME[] = {MODE_FALSE, MODE_TRUE, MODE_FALSE, MODE_FALSE, MODE_TRUE, MODE_TRUE};
    static constexpr s32 CUTSCENE[] = {MODE_TRUE, MODE_FALSE, MODE_FALSE, MODE_FALSE, MODE_FALSE, MODE_FALSE};
    static constexpr s32 MINIGAME[] = {MODE_FALSE, MODE_FALSE, MODE_TRUE, MODE_TRUE, MODE_TRUE, MODE_TRUE};
    switch (type)
    {
    case SceneType::GAME:
    case SceneType::HIDDENOBJECT:
        return GAME;
    case SceneType::CUTSCENE:
        return CUTSCENE;
    case SceneType::MINIGAME:
        return MINIGAME;
    default:
        return nullptr;
    }
}

// The second "/"-separated component of the text, or the empty string.
std::string SecondComponent(const std::string& text)
{
    const std::string::size_type first = text.find('/');
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type second = text.find('/', first + 1);
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
} // namespace

CGameScene::CGameScene(const std::string& name, EApplicationSceneLayer layer)
    : CBaseScene(name, layer), m_MisclickTime(GetApplication()->GetGameTime())
{
    m_CursorTimer.Bind([this] { UpdateZoomCursors(); });
    // A mini-game shows the "TOOLTIP" text of its first unfinished use-item quest in the head-up
    // scene's "upper_tooltip" here, with the quests and the head-up scene.
}

CGameScene::~CGameScene()
{
    GetApplication()->SetExternalDragActive(false);
    // A running punishment ends here (the head-up "punish_arrow" hidden, the cursor clip given back)
    // and the hidden-object game is destroyed, with the hidden-object game.
}

void CGameScene::OnSceneLoad()
{
    CBaseScene::OnSceneLoad();
    CSoundEngine& sound = GetApplication()->GetSoundEngine();
    if (GetLayer() == EApplicationSceneLayer::SCENE && sound.IsSoundEnabled())
        sound.MusicEvent(music);
    OnSceneLoadHook();
    ApplySceneModes();
    if (GetSceneType() == SceneType::HIDDENOBJECT)
    {
        // A new hidden-object game is made, loaded from this scene and given its saved object
        // states here, with the hidden-object game.
    }
    else
    {
        GetApplication()->SetInputLockEnd(GetApplication()->GetGameTime());
        // A pocket over a hidden-object scene applies that scene's game to its widgets here, with
        // the hidden-object game.
    }
    const Scripting::CScriptRef instance = GetScriptInstance();
    m_ButtonHint.Bind(instance, "BUTTON_HINT");
    m_ButtonSkip.Bind(instance, "BUTTON_SKIP");
    m_Punish.Bind(instance, "PUNISH");
    // When the saved game's hidden-object list of this scene is all found, the quest engine hears
    // OnSceneCompleted here, with the saved games.
}

bool CGameScene::Update(u32 elapsedMs)
{
    const CWidgetSafePoint safePoint(*this);
    AdvanceClock(elapsedMs);
    m_CursorTimer.Invoke(GetTime());
    return true;
}

void CGameScene::Draw()
{
    CBaseScene::Draw();
    const u32 now = GetApplication()->GetGameTime();
    if (m_MisclickCount > 0 && now - m_MisclickTime > MISCLICK_DECAY_MS)
    {
        --m_MisclickCount;
        m_MisclickTime = now;
    }
}

bool CGameScene::LMouseDown(const Vec2f& position)
{
    // With a hidden-object game more than 1000 ms old, the click counts as a misclick here and the
    // punishment check follows 250 ms later on the scene's clock, with the hidden-object game.
    return CBaseScene::LMouseDown(position);
}

bool CGameScene::OnWidgetClick(IWidget* widget)
{
    // A hidden-object game more than 1000 ms old is offered the widget first here; a find forgives
    // misclicks and takes the click, with the hidden-object game.
    return CBaseScene::OnWidgetClick(widget);
}

bool CGameScene::OnSceneMouseMove(const Vec2f& position)
{
    CBaseScene::OnSceneMouseMove(position);
    return true;
}

void CGameScene::ReduceMisclicks()
{
    if (m_MisclickCount == 0)
        return;
    m_MisclickCount = m_MisclickCount >= 2 ? m_MisclickCount - 2 : 0;
    m_MisclickTime = GetApplication()->GetGameTime();
}

void CGameScene::CountMisclick()
{
    ++m_MisclickCount;
    m_MisclickTime = GetApplication()->GetGameTime();
}

void CGameScene::RemoveWidget(IWidget* widget)
{
    WidgetTree().RemoveWidget(widget);
}

void CGameScene::ApplySceneModes()
{
    if (const s32* defaults = DefaultModesFor(GetSceneType()))
    {
        s32* const modes[] = {&skipcomics, &hint, &skip, &help, &inventory, &strategy};
        for (std::size_t index = 0; index < std::size(modes); ++index)
            if (*modes[index] == 0)
                *modes[index] = defaults[index];
    }
    // The head-up scene sets its buttons from the modes and, unless a pocket scene is open over a
    // scene that is not of type UI, empties its twelve "hidden_" lines (font "script") and resets
    // their "marker_" widgets here, with the head-up scene.
}

void CGameScene::PlayerClickSkip()
{
    // With a hidden-object game whose scene is not completed, every live entry is found and flies to
    // its list line here (nothing at all without live entries), with the hidden-object game.
    Internal::CallSceneMethod(m_ButtonSkip, GetScriptInstance(), "GameScene.PlayerClickSkip");
}

void CGameScene::LeaveToLinkingScene()
{
    Storyline& storyline = GetApplication()->GetStorages().GetStoryline(SecondComponent(GetPath().GetPath()));
    for (const auto& edge : storyline.GetEdges())
    {
        if (edge->enduid == uid)
        {
            GetApplication()->ChangeSceneByGuid(EApplicationSceneLayer::SCENE, edge->startuid);
            return;
        }
    }
}
} // namespace Zell
