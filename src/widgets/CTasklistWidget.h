#pragma once

#include "widgets/CWidget.h"

#include <memory>

namespace Zell
{
class ISprite;

// The head-up scene's list of the current tasks: bulleted, word-wrapped lines below its picture,
// scrolled one task at a time by the head-up scene's "tasklist_up" and "tasklist_down" arrows.
class CTasklistWidget : public CWidget
{
  public:
    static constexpr const char* FONT = "script";
    // At most this many tasks are drawn at once.
    static constexpr u32 SHOWN_TASKS = 11;
    static constexpr const char* BULLET_TEXTURE = "efdb1ac5-c1dd-4537-93f5-c4abef79caab";

    CTasklistWidget(IWidget* parent, IScene* scene, const std::string& subclassText);
    ~CTasklistWidget() override;

    // Draws nothing while the UI layer holds no head-up scene.
    void Draw(u32 time) override;
    // One task further down; the number of tasks is not consulted. Always true.
    virtual bool TaskDown();
    // One task back up, down to the first. Always true.
    virtual bool TaskUp();

    s32 GetFirstShownTask() const { return m_FirstShownTask; }
    const std::shared_ptr<ISprite>& GetBullet() const { return m_Bullet; }

  private:
    // The up arrow shows while the list does not start at its first task.
    void UpdateUpArrow() const;

    s32 m_FirstShownTask = 0;
    std::shared_ptr<ISprite> m_Bullet;
};
} // namespace Zell
