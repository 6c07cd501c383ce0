#pragma once

#include "scenes/CBaseScene.h"

namespace Zell
{
// The scene class of the SCENE layer: every location, cut scene, mini-game and hidden-object
// scene. On top of the base scene it resolves the head-up button modes, keeps the misclick
// count and leads back to the scene a finished one was reached from.
class CGameScene : public CBaseScene
{
  public:
    CGameScene(const std::string& name, EApplicationSceneLayer layer);
    ~CGameScene() override;

    void OnSceneLoad() override;
    // Always true, on any layer.
    bool Update(u32 elapsedMs) override;
    // The base scene's drawing, then the misclick count's decay.
    void Draw() override;
    bool LMouseDown(const Vec2f& position) override;
    bool OnWidgetClick(IWidget* widget) override;
    // The base scene's handling; the move is always taken.
    bool OnSceneMouseMove(const Vec2f& position) override;
    // Two misclicks are forgiven, never going below none.
    void ReduceMisclicks() override;

    // The widget tree's RemoveWidget.
    virtual void RemoveWidget(IWidget* widget);
    // Run by OnSceneLoad before the modes are applied; empty here.
    virtual void OnSceneLoadHook() {}

    // The record's "auto" button modes become the scene type's defaults.
    void ApplySceneModes();
    // The skip button: the scene's BUTTON_SKIP handler.
    void PlayerClickSkip();
    // Changes the main scene to the start of the first link of the location's storyline that
    // leads here; nothing when none does.
    void LeaveToLinkingScene();

    // GetHiddenObjectGame, HasHiddenObjectState, GetHiddenObjectScenes, OnHiddenObjectFound,
    // UpdateHiddenObjectList, PlayFindEffect, FlyHiddenObjectAway, Punish, EndPunish,
    // OnPocketClosed and GetFirstComplexHO come here with the hidden-object game and the saved games;
    // PlayerClickHint, UpdateHandCursors and UpdateZoomCursors with the hints and cursors.

    // One more misclick, at the current game clock.
    void CountMisclick();
    int GetMisclickCount() const { return m_MisclickCount; }
    u32 GetMisclickTime() const { return m_MisclickTime; }

  private:
    CScriptMethod m_ButtonSkip;
    CScriptMethod m_ButtonHint;
    CScriptMethod m_Punish;
    int m_MisclickCount = 0;
    u32 m_MisclickTime = 0;
    TThrottledCall m_CursorTimer{500};
};
} // namespace Zell
