/*
 * Exposes animators to scripts through Boost.Python: an enum of fields, functions that add an
 * animator to a widget, and the animator classes. The functions turn script handles into widgets
 * and pass them to the engine's own constructors. The path and distortion functions return shared
 * pointers, which reach a script as objects of the classes that BindAnimatorClasses registers, so
 * that registration must have happened before a script calls them. The envelope function returns
 * None.
 */
#include "scriptmodules/AnimatorBindings.h"

#include "scriptmodules/CWidgetHandle.h"
#include "scriptmodules/ScriptArguments.h"
#include "widgets/AnimatorConstructors.h"
#include "widgets/CAnimatorBase.h"
#include "widgets/CBezierPath.h"
#include "widgets/CDistortAnimator.h"
#include "widgets/CEnvelopeAnimator.h"
#include "widgets/CPathAnimator.h"
#include "widgets/CWidget.h"
#include "widgets/EAnimatorField.h"

#include <boost/python.hpp>
#include <boost/python/raw_function.hpp>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
constexpr const char* ENVELOPE_FUNCTION = "AddEnvelopeAnimator";

// AddEnvelopeAnimator(widget=, field=, from_=, to=, ...): keyword arguments only.
bp::object AddEnvelopeAnimatorFromKeywords(const bp::tuple& arguments, const bp::dict& keywords)
{
    // A raw function receives positional arguments as a tuple; without this test they would be
    // dropped silently.
    if (bp::len(arguments) != 0)
        RaiseTypeError("AddEnvelopeAnimator takes keyword arguments only");
    TEnvelopeAnimatorArgs args;
    // get gives None for a missing key, so leaving out widget= has the same effect as passing
    // None.
    args.widget = HandleTarget<CWidgetHandle>(keywords.get("widget"),
                                              "AddEnvelopeAnimator: widget= takes a scenery.CWidget or None");
    // Values of a Boost.Python enum are Python ints, so a member of ANIMATORFIELD can be read as
    // an int here.
    args.field = Keyword<int>(keywords, ENVELOPE_FUNCTION, "field");
    args.name = Keyword<std::string>(keywords, ENVELOPE_FUNCTION, "name");
    // The script name ends in an underscore because "from" is a reserved word in Python.
    args.from = Keyword<f32>(keywords, ENVELOPE_FUNCTION, "from_");
    args.to = Keyword<f32>(keywords, ENVELOPE_FUNCTION, "to");
    args.envelope = Keyword<int>(keywords, ENVELOPE_FUNCTION, "envelope");
    args.start = Keyword<u32>(keywords, ENVELOPE_FUNCTION, "start");
    args.loop = Keyword<bool>(keywords, ENVELOPE_FUNCTION, "loop");
    args.speed = Keyword<f32>(keywords, ENVELOPE_FUNCTION, "speed");
    args.duration = Keyword<u32>(keywords, ENVELOPE_FUNCTION, "duration");
    // Called only after every argument has been read, so a wrong keyword value raises before an
    // animator is added.
    AddEnvelopeAnimator(args);
    return bp::object();
}

// The widget is required here: Boost.Python does not convert None to a handle reference, and Get
// throws when the widget is gone.
std::shared_ptr<CPathAnimator> AddPathAnimatorTo(const CWidgetHandle& widget, u32 duration, u32 start)
{
    return AddPathAnimator(widget.Get(), duration, start);
}

// None for no widget, else the distortion animator added to it, for the script to give emitters.
std::shared_ptr<CDistortAnimator> AddDistortAnimatorTo(const bp::object& widget, u32 rows, u32 columns)
{
    // The parameter is a plain object so that None can get this far; the null pointer returned
    // goes back to the script as None.
    if (widget.is_none())
        return nullptr;
    // The extraction raises a TypeError for an object that holds no widget handle, and Get throws
    // for a widget that is gone.
    return AddDistortAnimator(&bp::extract<const CWidgetHandle&>(widget)().Get(), rows, columns);
}
} // namespace

void BindAnimatorField()
{
    // The values are not exported into the module, so scripts write ANIMATORFIELD.X and not a bare
    // X.
    bp::enum_<EAnimatorField>("ANIMATORFIELD")
        .value("X", EAnimatorField::X)
        .value("Y", EAnimatorField::Y)
        .value("ANGLE", EAnimatorField::ANGLE)
        .value("WIDTH", EAnimatorField::WIDTH)
        .value("HEIGHT", EAnimatorField::HEIGHT)
        .value("SCALE", EAnimatorField::SCALE)
        .value("SCALE_X", EAnimatorField::SCALE_X)
        .value("SCALE_Y", EAnimatorField::SCALE_Y)
        .value("ALPHA", EAnimatorField::ALPHA)
        .value("RED", EAnimatorField::RED)
        .value("GREEN", EAnimatorField::GREEN)
        .value("BLUE", EAnimatorField::BLUE);
}

void BindAddEnvelopeAnimator()
{
    // Registered raw, so Boost.Python checks neither the number nor the types of the arguments;
    // the function does that itself.
    bp::def("AddEnvelopeAnimator", bp::raw_function(&AddEnvelopeAnimatorFromKeywords));
}

void BindAddDistortAnimator()
{
    bp::def("AddDistortAnimator", &AddDistortAnimatorTo);
}

void BindAddPathAnimator()
{
    bp::def("AddPathAnimator", &AddPathAnimatorTo);
}

// Animators are shared: a widget's list and the script objects hold them, so a script may keep a
// path animator and append points after its widget has gone.
void BindAnimatorClasses()
{
    // Base classes are registered before the classes that name them in bp::bases, which
    // Boost.Python requires. Marking them noncopyable keeps it from generating a conversion that
    // copies an animator; scripts share the engine's object through the pointer.
    bp::class_<CAnimatorBase, std::shared_ptr<CAnimatorBase>, boost::noncopyable>("CAnimatorBase");
    bp::class_<CBezierPath, std::shared_ptr<CBezierPath>, boost::noncopyable>("CBezierPath")
        .def("AddPointsV", &CBezierPath::AddPointsV)
        .def("AddPointsF", &CBezierPath::AddPointsF);
    // The second base gives path animators AddPointsV and AddPointsF without binding them again.
    bp::class_<CPathAnimator, std::shared_ptr<CPathAnimator>, bp::bases<CAnimatorBase, CBezierPath>,
               boost::noncopyable>("CPathAnimator");
    // The methods act on the shared animator itself and not through a widget handle, so they do
    // not throw when a widget is gone.
    bp::class_<CEnvelopeAnimator, std::shared_ptr<CEnvelopeAnimator>, bp::bases<CAnimatorBase>, boost::noncopyable>(
        "CEnvelopeAnimator")
        .def("SetAmplEnd", &CEnvelopeAnimator::SetAmplEnd)
        .def("SetParamStart", &CEnvelopeAnimator::SetParamStart)
        .def("SetParamEnd", &CEnvelopeAnimator::SetParamEnd)
        .def("SetStart", &CEnvelopeAnimator::SetStart)
        .def("SetDuration", &CEnvelopeAnimator::SetDuration);
    bp::class_<CDistortAnimator, std::shared_ptr<CDistortAnimator>, bp::bases<CAnimatorBase>, boost::noncopyable>(
        "CDistortAnimator")
        .def("AddEmitter", &CDistortAnimator::AddEmitter);
}
} // namespace Zell::Scripting
