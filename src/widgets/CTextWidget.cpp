/*
 * Lays out and prints a text through one word-wrap printer, whose wrap width follows the widget's
 * width less the side margins. SetText hands over the text and, with auto-size on, fits the widget
 * to the printer's measurements. DrawForeground sets colour, alpha and wrap width again before
 * printing, so changes to them between two draws need no further call.
 */
#include "widgets/CTextWidget.h"

#include "core/IApplication.h"
#include "storage/CIntlString.h"
#include "storage/CStorageSet.h"

#include <algorithm>

namespace Zell
{
namespace
{
// Room the auto-size leaves beside the text.
constexpr f32 AUTO_SIZE_PADDING = 8.0f;
constexpr f32 SHADOW_OFFSET = 1.0f;
} // namespace

CTextWidget::CTextWidget(IWidget* parent, IScene* scene, const std::string& subclassText)
    : CWidget(parent, scene, subclassText), m_Printer(DEFAULT_FONT, CWordWrapTextPrinter::DEFAULT_WIDTH)
{
    m_Printer.SetAlignment(static_cast<s32>(EAlignType::CENTER));
}

void CTextWidget::SetWidth(f32 width)
{
    CWidget::SetWidth(width);
    m_Printer.SetWidth(width - m_MarginLeft - m_MarginRight);
}

u8 CTextWidget::GetAlpha() const
{
    // The product is formed in 32 bits before the division: a parent alpha of 128 and an own one
    // of 128 give 16384 / 255 = 64.
    if (i_alpha && GetParent() != nullptr)
        return static_cast<u8>(static_cast<u32>(GetParent()->GetAlpha()) * rgba.Alpha / 255);
    return rgba.Alpha;
}

void CTextWidget::SetText(const std::string& text, const std::string& font)
{
    if (!font.empty())
        m_Printer.SetFont(font);
    const f32 sides = m_MarginLeft + m_MarginRight;
    if (!m_AutoSize)
        m_Printer.SetWidth(GetWidth() - sides);
    m_Printer.SetText(text);
    if (!m_AutoSize)
        return;
    // The width comes first because SetWidth passes the new wrap width to the printer, and the
    // height read next is that of the wrapped text. Without margins, a text width of 400 asks for
    // 408 and is held to the default maximum of 300.
    SetWidth(std::min(m_Printer.GetTextWidth() + AUTO_SIZE_PADDING + sides, m_MaxWidth));
    SetHeight(m_Printer.GetHeight() + m_MarginTop + m_MarginBottom);
    const f32 blockWidth = m_Printer.GetBlockWidth() + AUTO_SIZE_PADDING + sides;
    // This step can only narrow the box: without margins, a block width of 250 shrinks a box of
    // 300 to 258.
    if (GetWidth() > blockWidth)
        SetWidth(blockWidth);
}

std::string CTextWidget::GetText() const
{
    return m_Printer.GetText();
}

void CTextWidget::DrawForeground()
{
    const u8 alpha = GetAlpha();
    m_Printer.SetDefaultColour(static_cast<u32>(alpha) << 24 | static_cast<u32>(rgba.Red) << 16 |
                               static_cast<u32>(rgba.Green) << 8 | rgba.Blue);
    // Upright at the corner of the axis-aligned screen box, also when the widget is turned.
    const TRect box = GetScreenBoundingBox();
    const f32 left = box.x + m_MarginLeft;
    const f32 top = box.y + m_MarginTop;
    // Wraps 2 units wider than SetWidth does: a box of 200 with side margins of 10 gets 182 here,
    // not 180.
    m_Printer.SetWidth(box.width - m_MarginRight - m_MarginLeft + 2.0f);
    m_Printer.SetAlpha(alpha);
    if (shade)
        m_Printer.DrawShadowed(left, top, SHADOW_OFFSET);
    else
        m_Printer.DrawAt(left, top);
}

void CTextWidget::SetTextByUid(const std::string& group, const std::string& key, const std::string& font)
{
    if (g_Application == nullptr)
        return;
    // Looked up without adding the key to the group, so that a missing key leaves the text as it is.
    const TIntlStringGroup* strings =
        GetStringGroup(g_Application->GetStorages().GetStrings(), TRecordGuid::FromString(group), false);
    // A null group or a missing key ends here without calling SetText, so the font stays unchanged
    // too.
    if (strings == nullptr)
        return;
    const auto found = strings->find(key);
    if (found != strings->end())
        SetText(found->second.text, font);
}

void CTextWidget::SetFont(const std::string& font)
{
    m_Printer.SetFont(font);
}

CBitmapFont* CTextWidget::GetFont() const
{
    return m_Printer.GetFont();
}

void CTextWidget::SetAutoSize(bool on)
{
    // Only the flag changes; the box is fitted at the next SetText. The same holds for a new
    // maximum width.
    m_AutoSize = on;
}

void CTextWidget::SetMargins(f32 left, f32 right, f32 top, f32 bottom)
{
    m_MarginLeft = left;
    m_MarginRight = right;
    m_MarginTop = top;
    m_MarginBottom = bottom;
    // Setting the same width again passes the new side margins on to the printer. The height is
    // not adjusted until an auto-sized SetText.
    SetWidth(GetWidth());
}

void CTextWidget::SetTextAlign(EAlignType alignment)
{
    m_Printer.SetAlignment(static_cast<s32>(alignment));
}

void CTextWidget::SetMaxWidth(f32 width)
{
    m_MaxWidth = width;
}

f32 CTextWidget::GetTextWidth() const
{
    return m_Printer.GetTextWidth();
}

f32 CTextWidget::GetTextHeight() const
{
    return m_Printer.GetHeight();
}
} // namespace Zell
