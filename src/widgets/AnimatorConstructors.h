#pragma once

#include "core/Types.h"

#include <memory>
#include <optional>
#include <string>

namespace Zell
{
class CEnvelopeAnimator;
class CPathAnimator;
class IWidget;

// The keyword arguments of the script constructor of envelope animators; a keyword the script left out
// is empty.
struct TEnvelopeAnimatorArgs
{
    IWidget* widget = nullptr;
    std::optional<int> field;
    std::optional<std::string> name;
    std::optional<f32> from; // "from_"
    std::optional<f32> to;
    std::optional<int> envelope;
    std::optional<u32> start;
    std::optional<bool> loop;
    std::optional<f32> speed;
    std::optional<u32> duration;
};

// Builds an envelope animator from the arguments and adds it to their widget. Bad arguments are logged as
// error lines and add nothing; without a widget nothing is made. The added animator, else null.
std::shared_ptr<CEnvelopeAnimator> AddEnvelopeAnimator(const TEnvelopeAnimatorArgs& args);

// A new path animator with that duration and start delay, added to the widget; the caller appends the
// points.
std::shared_ptr<CPathAnimator> AddPathAnimator(IWidget& widget, u32 duration, u32 start);
} // namespace Zell
