/*
 * Exposes widgets to scripts through handles rather than bare engine pointers. WrapWidget is the
 * way from the engine to a script: it picks the script class by the widget's real type, and
 * GetParent here goes through it too. In the other direction a script call arrives with a handle,
 * and either a forwarder made from the method pointer or one of the handwritten functions passes
 * it on to the widget. The handwritten ones cover fields, results that need converting and
 * arguments that need a plain signature.
 */
#include "scriptmodules/WidgetBindings.h"

#include "core/XAbstractMethodCall.h"
#include "scriptmodules/CWidgetHandle.h"
#include "scriptmodules/CWidgetVectorHolder.h"
#include "scriptmodules/HandleForwarding.h"
#include "widgets/CAnimatorBase.h"
#include "widgets/CTextWidget.h"

#include <boost/python.hpp>
#include <memory>

namespace bp = boost::python;

namespace Zell::Scripting
{
namespace
{
using CTextWidgetHandle = TTypedWidgetHandle<CTextWidget>;

// Each engine method gives its own function pointer at compile time, which def registers like any
// free function. A method added to the class therefore needs just one line in the Bind function,
// unless its result has no script form.
template <auto Method> constexpr auto Widget = &TForward<CWidgetHandle, Method>::Call;
template <auto Method> constexpr auto TextWidget = &TForward<CTextWidgetHandle, Method>::Call;

// Stands behind a script's CWidget(). The shared pointer becomes the holder of the new script
// object, so the handle lives as long as that object.
std::shared_ptr<CWidgetHandle> MakeBlankWidget()
{
    return std::make_shared<CWidgetHandle>(CWidgetHandle::MakeBlank());
}

// Scripts cannot make text widgets: the object is built and destroyed again.
std::shared_ptr<CTextWidgetHandle> RefuseTextWidget()
{
    // The local is destroyed as the exception unwinds the function. There is no return statement,
    // so ThrowAbstractMethodCall must not come back.
    const CTextWidget refused(nullptr, nullptr, "text");
    ThrowAbstractMethodCall();
}

// Returns the widget's own field by reference; a copy would cut the script's vector off from the
// widget.
Vec2f& PositionField(CWidget& widget)
{
    return widget.xy;
}

Vec2f& SizeField(CWidget& widget)
{
    return widget.GetSizeRef();
}

bp::object GetPositionRef(const CWidgetHandle& widget)
{
    // The holder gets the handle and the accessor, not the field's address, so no pointer into the
    // widget is taken here.
    return CWidgetVectorHolder::Make(widget, &PositionField);
}

bp::object GetSizeRef(const CWidgetHandle& widget)
{
    return CWidgetVectorHolder::Make(widget, &SizeField);
}

bp::object GetParent(const CWidgetHandle& widget)
{
    // The result follows the parent's real type, and a widget without a parent gives None.
    return WrapWidget(widget.Get().GetParent());
}

bp::list GetRenderBox(const CWidgetHandle& widget)
{
    bp::list corners;
    // Each append copies the corner into a new script Vec2f, so changing the list leaves the
    // widget alone. The conversion needs the Vec2f class that "zell" registers, which is why
    // "scenery" imports that module before anything else.
    for (const Vec2f& corner : widget.Get().GetRenderBox())
        corners.append(corner);
    return corners;
}

void SetRenderAfterUiTimer(const CWidgetHandle& widget, u32 ms)
{
    widget.Get().SetRenderAfterUiTimer(ms);
}

// The matrix is computed but not handed to the script.
void GetTransformMatrix(const CWidgetHandle& widget)
{
    static_cast<void>(widget.Get().GetTransformMatrix());
}

// The pointer converted from a script's animator holds a reference to the script object, which
// therefore lives as long as any copy of the pointer. None arrives as an empty pointer.
void AddCustomAnimator(const CWidgetHandle& widget, const std::shared_ptr<CAnimatorBase>& animator)
{
    widget.Get().AddCustomAnimator(animator);
}

std::string GetUid(const CWidgetHandle& widget)
{
    return widget.Get().uid.ToString();
}
} // namespace

bp::object WrapWidget(IWidget* widget)
{
    // A widget outside a scene is treated like no widget, so no handle is ever made for one here.
    if (widget == nullptr || widget->GetScene() == nullptr)
        return bp::object();
    // The narrower class is tested first. A text widget is a CWidget too, so in the other order
    // scripts would get a plain CWidget without SetMaxWidth and the other text methods.
    if (auto* text = dynamic_cast<CTextWidget*>(widget))
        return bp::object(CTextWidgetHandle(*text));
    // The cast serves only as a test, since the handle is built from the interface; a widget of
    // another class falls through to None.
    if (dynamic_cast<CWidget*>(widget) != nullptr)
        return bp::object(CWidgetHandle(*widget));
    return bp::object();
}

void BindWidget()
{
    // no_init drops the default constructor that class_ would otherwise expose, and the __init__
    // defined next puts the blank-widget factory in its place.
    bp::class_<CWidgetHandle>("CWidget", bp::no_init)
        .def("__init__", bp::make_constructor(&MakeBlankWidget))
        .add_property("Position", &GetPositionRef)
        .add_property("Size", &GetSizeRef)
        .def("GetParent", &GetParent)
        .def("BringToFront", Widget<&CWidget::BringToFront>)
        .def("SendToBack", Widget<&CWidget::SendToBack>)
        .def("SetAngle", Widget<&CWidget::SetAngle>)
        .def("GetAngle", Widget<&CWidget::GetAngle>)
        .def("GetAngle360", Widget<&CWidget::GetAngle360>)
        .def("SetWidth", Widget<&CWidget::SetWidth>)
        .def("GetWidth", Widget<&CWidget::GetWidth>)
        .def("GetScreenPos", Widget<&CWidget::GetScreenPos>)
        .def("GetRenderBox", &GetRenderBox)
        .def("SetHeight", Widget<&CWidget::SetHeight>)
        .def("GetHeight", Widget<&CWidget::GetHeight>)
        .def("GetSize", Widget<&CWidget::GetSize>)
        .def("SetColor", Widget<&CWidget::SetColor>)
        .def("GetColor", Widget<&CWidget::GetColor>)
        .def("SetRed", Widget<&CWidget::SetRed>)
        .def("GetRed", Widget<&CWidget::GetRed>)
        .def("SetGreen", Widget<&CWidget::SetGreen>)
        .def("GetGreen", Widget<&CWidget::GetGreen>)
        .def("SetBlue", Widget<&CWidget::SetBlue>)
        .def("GetBlue", Widget<&CWidget::GetBlue>)
        .def("SetAlpha", Widget<&CWidget::SetAlpha>)
        .def("GetAlpha", Widget<&CWidget::GetAlpha>)
        .def("SetAlphaF", Widget<&CWidget::SetAlphaF>)
        .def("GetAlphaF", Widget<&CWidget::GetAlphaF>)
        .def("SetVisible", Widget<&CWidget::SetVisible>)
        .def("GetVisible", Widget<&CWidget::GetVisible>)
        .def("SetClickable", Widget<&CWidget::SetClickable>)
        .def("GetClickable", Widget<&CWidget::GetClickable>)
        .def("SetPositionXY", Widget<&CWidget::SetPositionXY>)
        .def("SetPosition", Widget<&CWidget::SetPosition>)
        .def("GetPosition", Widget<&CWidget::GetPosition>)
        .def("GetScreenPos", Widget<&CWidget::GetScreenPos>)
        .def("GetX", Widget<&CWidget::GetX>)
        .def("GetY", Widget<&CWidget::GetY>)
        .def("SetX", Widget<&CWidget::SetX>)
        .def("SetY", Widget<&CWidget::SetY>)
        .def("SetScaleXY", Widget<&CWidget::SetScaleXY>)
        .def("SetScale", Widget<&CWidget::SetScale>)
        .def("GetScale", Widget<&CWidget::GetScale>)
        .def("SetScaleX", Widget<&CWidget::SetScaleX>)
        .def("SetScaleY", Widget<&CWidget::SetScaleY>)
        .def("GetScaleX", Widget<&CWidget::GetScaleX>)
        .def("GetScaleY", Widget<&CWidget::GetScaleY>)
        .def("SetPivotXY", Widget<&CWidget::SetPivotXY>)
        .def("SetPivot", Widget<&CWidget::SetPivot>)
        .def("GetPivot", Widget<&CWidget::GetPivot>)
        .def("SetCursor", Widget<&CWidget::SetCursor>)
        .def("SetRenderAfterUiTimer", &SetRenderAfterUiTimer)
        .def("CenterPivot", Widget<&CWidget::CenterPivot>)
        .def("PointLocalToScreen", Widget<&CWidget::PointLocalToScreen>)
        .def("InvalidateMatrix", Widget<&CWidget::InvalidateMatrix>)
        .def("GetTransformMatrix", &GetTransformMatrix)
        .def("InScreenArea", Widget<&CWidget::InScreenArea>)
        .def("InScreenRect", Widget<&CWidget::InScreenRect>)
        .def("AddAnimatorById", Widget<&CWidget::AddAnimatorById>)
        .def("AddCustomAnimator", &AddCustomAnimator)
        .def("GetAnimatorCount", Widget<&CWidget::GetAnimatorCount>)
        .def("GetRenderAnimatorCount", Widget<&CWidget::GetRenderAnimatorCount>)
        .def("ClearAnimators", Widget<&CWidget::ClearAnimators>)
        .def("ClearRenderAnimators", Widget<&CWidget::ClearRenderAnimators>)
        .def("ClearAnimatorsById", Widget<&CWidget::ClearAnimatorsById>)
        .def("SetTexture", Widget<&CWidget::SetTexture>)
        .def("SetText", Widget<&CWidget::SetText>)
        .def("GetText", Widget<&CWidget::GetText>)
        .def("GetId", Widget<&CWidget::GetId>)
        .def("SetTextByUid", Widget<&CWidget::SetTextByUid>)
        .def("IsAnimated", Widget<&CWidget::IsAnimated>)
        .def("GetUid", &GetUid)
        .def("PlayVideo", Widget<&CWidget::PlayVideo>)
        .def("SetRenderAfterUi", Widget<&CWidget::SetRenderAfterUi>);
}

void BindAlign()
{
    // Registering the enum also registers its conversion: an EAlignType parameter accepts an ALIGN
    // value but not a plain int.
    bp::enum_<EAlignType>("ALIGN")
        .value("LEFT", EAlignType::LEFT)
        .value("CENTER", EAlignType::CENTER)
        .value("RIGH", EAlignType::RIGHT);
}

void BindTextWidget()
{
    // Naming CWidgetHandle as the base requires its class to be registered already, so BindWidget
    // has to run first. Scripts then find the CWidget methods on a CTextWidget as well.
    // SetTextByUid is bound again so that lookup finds the text widget's version before the
    // inherited one, and __init__ so that CTextWidget() is refused instead of making a blank
    // widget.
    bp::class_<CTextWidgetHandle, bp::bases<CWidgetHandle>>("CTextWidget", bp::no_init)
        .def("__init__", bp::make_constructor(&RefuseTextWidget))
        .def("SetTextByUid", TextWidget<&CTextWidget::SetTextByUid>)
        .def("SetAutoSize", TextWidget<&CTextWidget::SetAutoSize>)
        .def("SetMargins", TextWidget<&CTextWidget::SetMargins>)
        .def("SetTextAlign", TextWidget<&CTextWidget::SetTextAlign>)
        .def("SetMaxWidth", TextWidget<&CTextWidget::SetMaxWidth>)
        .def("GetTextWidth", TextWidget<&CTextWidget::GetTextWidth>)
        .def("GetTextHeight", TextWidget<&CTextWidget::GetTextHeight>);
}
} // namespace Zell::Scripting
