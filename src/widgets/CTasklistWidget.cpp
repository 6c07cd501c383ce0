/*
 * Draws a window of the head-up scene's tasks, beginning at an index that TaskDown and TaskUp move
 * by one. Draw skips that many tasks and stacks the following ones downwards by what the printer
 * returns for each. It decides the down arrow anew on every pass, whereas the up arrow is set only
 * when the index moves. Without a head-up scene nothing is drawn or scrolled.
 */
#include "widgets/CTasklistWidget.h"

#include "core/IApplication.h"
#include "graphics/CSpriteStandalone.h"
#include "graphics/CWordWrapTextPrinter.h"
#include "graphics/SpriteCreation.h"
#include "storage/CStorageSet.h"
#include "widgets/IHeadUpScene.h"

namespace Zell
{
namespace
{
constexpr f32 TEXT_LEFT = 78.0f;
constexpr f32 TEXT_TOP = 230.0f;
constexpr f32 TEXT_WIDTH = 350.0f;
constexpr f32 LINE_SPACING = 5.0f;
constexpr u32 TEXT_COLOUR = 0x23;
constexpr f32 BULLET_LEFT = -13.0f;
constexpr f32 BULLET_DOWN = 7.0f;
// TaskDown still steps from index 11, so the first shown task can reach 12.
constexpr s32 LAST_FIRST_TASK_BEFORE_DOWN = 11;

std::shared_ptr<ISprite> MakeBullet()
{
    if (g_Application == nullptr)
        return {};
    std::shared_ptr<CTextureInfo> texture;
    // Without the texture the bullet stays null, and Draw then prints the tasks without bullets.
    if (!g_Application->GetStorages().GetTextures().Find(TTextureGuid::FromString(CTasklistWidget::BULLET_TEXTURE),
                                                         texture) ||
        !texture)
        return {};
    return CreateStandaloneSprite(*texture);
}
} // namespace

CTasklistWidget::CTasklistWidget(IWidget* parent, IScene* scene, const std::string& subclassText)
    : CWidget(parent, scene, subclassText), m_Bullet(MakeBullet())
{
}

CTasklistWidget::~CTasklistWidget() = default;

void CTasklistWidget::Draw(u32 time)
{
    IHeadUpScene* headUp = GetHeadUpLayerScene();
    if (headUp == nullptr)
        return;
    CWidget::Draw(time);

    const Vec2f origin = GetScreenPos();
    const f32 left = origin.x + TEXT_LEFT;
    f32 top = origin.y + TEXT_TOP;
    CWordWrapTextPrinter printer(FONT, CWordWrapTextPrinter::DEFAULT_WIDTH);
    printer.SetWidth(TEXT_WIDTH);
    printer.SetLineSpacing(LINE_SPACING);
    // The widget's alpha becomes the top byte: an alpha of 255 gives 0xFF000023.
    printer.SetDefaultColour(static_cast<u32>(GetAlpha()) << 24 | TEXT_COLOUR);

    // Hidden first, then shown again only when the loop meets a task after the eleventh drawn one.
    // With exactly 11 tasks left the loop ends before that test, and the arrow stays hidden.
    SetHeadUpWidgetVisible(*headUp, "tasklist_down", false);
    s32 skipped = m_FirstShownTask;
    u32 drawn = 0;
    for (const std::string& task : headUp->GetTaskTexts())
    {
        if (drawn == SHOWN_TASKS)
        {
            SetHeadUpWidgetVisible(*headUp, "tasklist_down", true);
            break;
        }
        if (skipped > 0)
        {
            --skipped;
            continue;
        }
        if (m_Bullet)
            m_Bullet->Draw(Vec2f(left + BULLET_LEFT, top + BULLET_DOWN), irr::video::SColor(0xFFFFFFFF),
                           Vec2f(1.0f, 1.0f));
        printer.SetText(task);
        // Advancing by the returned value lets a task that wraps to several lines push the next
        // one down.
        top += printer.DrawAt(left, top);
        ++drawn;
    }
}

bool CTasklistWidget::TaskDown()
{
    if (GetHeadUpLayerScene() != nullptr && m_FirstShownTask <= LAST_FIRST_TASK_BEFORE_DOWN)
    {
        ++m_FirstShownTask;
        UpdateUpArrow();
    }
    return true;
}

bool CTasklistWidget::TaskUp()
{
    if (GetHeadUpLayerScene() != nullptr && m_FirstShownTask > 0)
    {
        --m_FirstShownTask;
        UpdateUpArrow();
    }
    return true;
}

void CTasklistWidget::UpdateUpArrow() const
{
    IHeadUpScene* headUp = GetHeadUpLayerScene();
    if (headUp == nullptr)
        return;
    SetHeadUpWidgetVisible(*headUp, "tasklist_up", m_FirstShownTask > 0);
}
} // namespace Zell
