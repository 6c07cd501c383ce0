#pragma once

#include "graphics/CWordWrapTextPrinter.h"
#include "widgets/CWidget.h"

#include <string>

namespace Zell
{
class CBitmapFont;

// How a text widget's printer places its lines.
enum class EAlignType
{
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2,
};

// A widget that prints a text inside its box, in front of its picture, wrapped to the box's width.
class CTextWidget : public CWidget
{
  public:
    static constexpr const char* DEFAULT_FONT = "serif_28_euro";

    CTextWidget(IWidget* parent, IScene* scene, const std::string& subclassText);

    // The printer's width follows the width less the side margins.
    void SetWidth(f32 width) override;
    // The parent's alpha times the own one divided by 255 (a plain widget shifts by 8).
    u8 GetAlpha() const override;
    // An empty font name keeps the printer's font.
    void SetText(const std::string& text, const std::string& font) override;
    std::string GetText() const override;
    void DrawForeground() override;
    // The localised text of the key in the string group the identifier text names; nothing changes
    // when the strings hold no such group or key.
    void SetTextByUid(const std::string& group, const std::string& key, const std::string& font) override;

    void SetFont(const std::string& font);
    CBitmapFont* GetFont() const;
    void SetAutoSize(bool on);
    void SetMargins(f32 left, f32 right, f32 top, f32 bottom);
    void SetTextAlign(EAlignType alignment);
    void SetMaxWidth(f32 width);

    f32 GetTextWidth() const;
    f32 GetTextHeight() const;

    const CWordWrapTextPrinter& GetPrinter() const { return m_Printer; }
    bool GetAutoSize() const { return m_AutoSize; }
    f32 GetMaxWidth() const { return m_MaxWidth; }

  protected:
    CWordWrapTextPrinter m_Printer;
    // Set by the tooltip, which is built on the text widget.
    bool m_TooltipFlag = false;

  private:
    bool m_AutoSize = false;
    f32 m_MaxWidth = 300.0f;
    f32 m_MarginLeft = 0.0f;
    f32 m_MarginRight = 0.0f;
    f32 m_MarginTop = 0.0f;
    f32 m_MarginBottom = 0.0f;
};
} // namespace Zell
