#pragma once

#include "graphics/CBaseTextPrinter.h"

namespace Zell
{
// Wraps the words into lines of a width and aligns each line.
class CWordWrapTextPrinter : public CBaseTextPrinter
{
  public:
    static constexpr f32 DEFAULT_WIDTH = 2000.0f;

    explicit CWordWrapTextPrinter(const std::string& fontName, f32 width = DEFAULT_WIDTH);

    // A change of less than a tenth is ignored, so that a widget that resizes a little every frame does
    // not lay its text out every frame.
    void SetWidth(f32 width) override;
    void Layout() override;
    f32 GetLineOffset(u32 line) const override;

    f32 GetWidth() const { return m_Width; }
    const std::vector<f32>& GetLineWidths() const { return m_LineWidths; }

  private:
    f32 m_Width;
};
} // namespace Zell
