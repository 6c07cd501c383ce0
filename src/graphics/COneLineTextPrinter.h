#pragma once

#include "graphics/CBaseTextPrinter.h"

namespace Zell
{
// Keeps the text's own lines, every line starting at the left edge.
class COneLineTextPrinter : public CBaseTextPrinter
{
  public:
    using CBaseTextPrinter::CBaseTextPrinter;

    void Layout() override { ParseMarkupText(); }
    f32 GetLineOffset(u32) const override { return 0.0f; }
};
} // namespace Zell
