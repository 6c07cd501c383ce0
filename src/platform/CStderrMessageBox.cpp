/*
 * Prints the caption and text, then returns without waiting for anyone to confirm.
 */
#include "platform/CStderrMessageBox.h"

#include <cstdio>

namespace Zell::Platform
{
void CStderrMessageBox::Show(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}
} // namespace Zell::Platform
