/*
 * Checks a widget's geometry, inherited properties, hit tests and loading from XML without running
 * a frame. Loose widgets on the stack serve for the tests of a single transform, while those about
 * parents, children and lookups put their widgets into the scene's tree. Screen positions are
 * built from the whole chain of parents up to the scene's origin, and some results are kept until
 * they are computed again. That is why many tests change a value and then ask for the same
 * position once more.
 */
#include "WidgetFixture.h"
#include "core/XAbstractMethodCall.h"
#include "widgets/CTextWidget.h"

#include <cmath>
#include <pugixml.hpp>

using namespace Zell;
using namespace ZellTest;

namespace
{
// As a float this is not exactly a quarter turn and its cosine is not exactly 0, so results after
// such a turn are compared with a tolerance.
constexpr f32 HALF_PI = 1.5707964f;

class WidgetModelTest : public WidgetFixture
{
  protected:
    // The scene is a plain member and is not put on a layer of the application, so nothing but the
    // tests works on it.
    WidgetTestScene scene;
};

::testing::AssertionResult Near(const Vec2f& actual, const Vec2f& expected, f32 tolerance = 0.0001f)
{
    // The limit holds for each axis and is inclusive, so a tolerance of 0 asks for equality. A NaN
    // coordinate fails, since comparing it gives false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

// Loads the first "Widget" of the text into a new widget of the scene.
std::unique_ptr<CWidget> ReadWidget(IScene* scene, const std::string& xml, pugi::xml_document& document)
{
    // EXPECT is used because ASSERT cannot return from a function with a result. The document
    // belongs to the caller, so the nodes handed to Read outlive this call.
    EXPECT_TRUE(document.load_string(xml.c_str()));
    auto widget = std::make_unique<CWidget>(nullptr, scene, "");
    widget->Read(document.child("Widget"));
    return widget;
}
} // namespace

TEST_F(WidgetModelTest, TransformFollowsTheThresholdsAndTheOrderRotateThenScale)
{
    struct Case
    {
        const char* name;
        Vec2f position;
        Vec2f pivot;
        Vec2f scale;
        f32 angle;
        Vec2f local;
        Vec2f screen;
        // Zero in the cases without a rotation, where the numbers come out exactly.
        f32 tolerance;
    };
    // Used for the expected point of the second case: (0, 0) lies (-5, -5) from the pivot, which
    // turns into (-5c + 5s, -5s - 5c) before pivot and position are added. That is about (10.001,
    // 19.999), far enough from (10, 20) to tell a rotation from none.
    const f32 c = std::cos(0.0002f);
    const f32 s = std::sin(0.0002f);
    // A point is taken relative to the pivot, rotated, scaled, and then moved by pivot and
    // position. For the quarter turn, (20, 0) is (10, 0) from the pivot, turns to (0, 10) and
    // lands on (110, 110). For scale (2, 3) about (10, 10), (0, 0) becomes (-20, -30) from the
    // pivot and so (-10, -20). Scaling before rotating would give (0, 2) instead of (0, 1) in the
    // case for the width.
    const Case cases[] = {
        // Below the threshold the pivot plays no part; rotating by 0.00005 about it would move (0, 0)
        // by 0.00025.
        {"angle 0.00005 is no rotation", {10, 20}, {5, 5}, {1, 1}, 0.00005f, {0, 0}, {10, 20}, 0.0f},
        {"angle 0.0002 turns about the pivot",
         {10, 20},
         {5, 5},
         {1, 1},
         0.0002f,
         {0, 0},
         {10 + 5 - 5 * c + 5 * s, 20 + 5 - 5 * s - 5 * c},
         0.00001f},
        {"a quarter turn is clockwise on the screen",
         {100, 100},
         {10, 0},
         {1, 1},
         HALF_PI,
         {20, 0},
         {110, 110},
         0.0001f},
        {"the pivot stays in place", {100, 100}, {10, 0}, {1, 1}, HALF_PI, {10, 0}, {110, 100}, 0.0001f},
        {"scale about the pivot", {0, 0}, {10, 10}, {2, 3}, 0.0f, {0, 0}, {-10, -20}, 0.0f},
        // Scale (2, 1) after a quarter turn stretches along the screen's x axis: the widget's height,
        // not its width.
        {"scale (2, 1) at 90 degrees, width", {0, 0}, {0, 0}, {2, 1}, HALF_PI, {1, 0}, {0, 1}, 0.0001f},
        {"scale (2, 1) at 90 degrees, height", {0, 0}, {0, 0}, {2, 1}, HALF_PI, {0, 1}, {-2, 0}, 0.0001f},
    };
    for (const Case& k : cases)
    {
        CWidget widget(nullptr, &scene, "");
        widget.SetPosition(k.position);
        widget.SetPivot(k.pivot);
        widget.SetScale(k.scale);
        widget.SetRotation(k.angle);
        EXPECT_TRUE(Near(widget.LocalToScreen(k.local), k.screen, k.tolerance)) << k.name;
        // The way back goes through the inverse matrix, which adds rounding of its own, so the
        // tolerance is wider.
        EXPECT_TRUE(Near(widget.ScreenToLocal(k.screen), k.local, 0.001f)) << k.name;
    }
}

TEST_F(WidgetModelTest, ParentsAndTheSceneOriginPlaceTheirWidgets)
{
    scene.origin = Vec2f(30, 40);
    CWidget& parent = scene.AddTop(1);
    parent.SetPositionXY(100, 50);
    parent.SetRotation(HALF_PI);
    CWidget& child = scene.AddChild(parent, 2);
    child.SetPositionXY(10, 0);
    CWidget& grandchild = scene.AddChild(child, 3);
    grandchild.SetPositionXY(5, 0);

    // The parent is at (100, 50) plus the origin (30, 40). Its quarter turn sends the child's (10,
    // 0) to (0, 10) and the grandchild's (5, 0) to (0, 5), so the two sit below it at y 100 and
    // 105.
    EXPECT_TRUE(Near(parent.GetScreenPos(), {130, 90}));
    EXPECT_TRUE(Near(child.GetScreenPos(), {130, 100})) << "the scene origin is added once, at the top";
    EXPECT_TRUE(Near(grandchild.GetScreenPos(), {130, 105}));

    parent.SetX(0);
    EXPECT_TRUE(Near(grandchild.GetScreenPos(), {30, 105})) << "moving the parent moves the whole subtree";

    scene.baseScene = false;
    // The flag is changed on the scene, behind the widget's back, so the stored matrix has to be
    // discarded by hand. The setters of the widget need no such call.
    parent.InvalidateMatrix();
    EXPECT_TRUE(Near(parent.GetScreenPos(), {0, 50})) << "only a base scene gives its widgets an origin";
}

TEST_F(WidgetModelTest, SingularTransformHasTheIdentityAsInverse)
{
    CWidget widget(nullptr, &scene, "");
    widget.SetPositionXY(50, 60);
    // With a scale of 0 the matrix has determinant 0 and cannot be inverted; the identity stands
    // in for the inverse.
    widget.SetScaleXY(0, 0);
    EXPECT_EQ(widget.GetScale(), Vec2f(0, 0)) << "a scale set by a script stays (0, 0)";
    const TMatrix3 identity;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(widget.GetInverseTransform().m[i], identity.m[i]) << i;
    // The screen point therefore comes back unchanged, without the widget's position taken off, so
    // the two conversions are not inverse to each other here.
    EXPECT_EQ(widget.ScreenToLocal(Vec2f(7, 9)), Vec2f(7, 9));
    EXPECT_EQ(widget.PointLocalToScreen(3, 4), Vec2f(50, 60)) << "every point collapses onto the position";
}

TEST_F(WidgetModelTest, CornersComeInTwoOrdersAndTheRenderBoxIsNotRecomputed)
{
    CWidget widget(nullptr, &scene, "");
    widget.SetPositionXY(10, 10);
    widget.SetWidth(40);
    widget.SetHeight(20);
    // The corners come row by row: top left, top right, bottom left, bottom right. The render box
    // goes round the outline instead, with the last two swapped, so an index from one order must
    // not be used with the other.
    const IWidget::Corners corners = widget.GetScreenCorners();
    EXPECT_EQ(corners, (IWidget::Corners{Vec2f(10, 10), Vec2f(50, 10), Vec2f(10, 30), Vec2f(50, 30)}));
    EXPECT_EQ(widget.GetRenderBox(),
              (std::array<Vec2f, 4>{Vec2f(10, 10), Vec2f(50, 10), Vec2f(50, 30), Vec2f(10, 30)}));
    widget.SetX(100);
    EXPECT_EQ(widget.GetRenderBox()[0], Vec2f(10, 10)) << "the render box is the last computed one";
    EXPECT_EQ(widget.GetScreenCorners()[0], Vec2f(100, 10));

    widget.SetPositionXY(0, 0);
    widget.SetRotation(HALF_PI);
    // The quarter turn sends the corner (40, 0) to (0, 40) and (0, 20) to (-20, 0), so the box
    // runs from x -20 to 0 and from y 0 to 40. The centre (20, 10) goes to (-10, 20).
    const TRect box = widget.GetScreenBoundingBox();
    EXPECT_NEAR(box.x, -20, 0.0001f);
    EXPECT_NEAR(box.y, 0, 0.0001f);
    EXPECT_NEAR(box.width, 20, 0.0001f);
    EXPECT_NEAR(box.height, 40, 0.0001f);
    EXPECT_EQ(widget.GetRect().width, 40) << "the rectangle is the unrotated one in the parent's space";
    EXPECT_TRUE(Near(widget.GetScreenCenter(), {-10, 20}));
}

TEST_F(WidgetModelTest, AnglesInDegreesAndWrapping)
{
    CWidget widget(nullptr, &scene, "");
    widget.SetAngle(90);
    EXPECT_FLOAT_EQ(widget.GetRotation(), 90 * 0.017453292f);
    // The two directions use separate rounded constants, so 90 degrees need not come back as
    // exactly 90; the expectation repeats the multiplication.
    EXPECT_FLOAT_EQ(widget.GetAngle(), widget.GetRotation() * 57.295784f);
    widget.SetRotation(7.0f);
    // 7 is more than a full turn, so one turn is taken off and about 0.717 is left, or some 41
    // degrees.
    EXPECT_NEAR(widget.GetRotation360(), 7.0f - TAngle::TwoPi, 0.00001f);
    EXPECT_NEAR(widget.GetAngle360(), (7.0f - TAngle::TwoPi) * 57.295784f, 0.001f);
    widget.SetRotation(-1.0f);
    EXPECT_EQ(widget.GetRotation360(), -1.0f) << "negative angles are not wrapped";
}

TEST_F(WidgetModelTest, AlphaColourAndClickabilityInheritance)
{
    CWidget& parent = scene.AddTop(1);
    CWidget& child = scene.AddChild(parent, 2);
    parent.SetColor(TColor_t(255, 128, 64, 255));
    child.SetColor(TColor_t(128, 255, 255, 128));

    EXPECT_EQ(child.GetAlpha(), 128) << "without i_alpha the own alpha";
    child.i_alpha = true;
    EXPECT_EQ(child.GetAlpha(), 127) << "(255 x 128) >> 8";
    EXPECT_EQ(child.GetColor(), TColor_t(128, 255, 255, 128)) << "GetColor inherits only with i_rgba";
    child.i_rgba = true;
    // Each channel is multiplied by the parent's and shifted right by 8: blue is (64 x 255) >> 8 =
    // 63. Since the shift divides by 256 and not 255, even a parent channel of 255 lowers the
    // child's value by one.
    EXPECT_EQ(child.GetColor(), TColor_t(127, 127, 63, 127));

    struct AlphaCase
    {
        f32 value;
        u8 stored;
    };
    // The value is multiplied by 255, cut to a whole number and reduced to its low eight bits, not
    // clamped: 1.5 gives 382, which is stored as 126, and -1 gives -255, stored as 1. NaN and 1e30
    // end up as 0.
    const AlphaCase alphas[] = {{1.5f, 126}, {1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {-1.0f, 1}, {NAN, 0}, {1e30f, 0}};
    for (const AlphaCase& a : alphas)
    {
        parent.SetAlphaF(a.value);
        EXPECT_EQ(parent.GetAlpha(), a.stored) << a.value;
    }
    parent.SetAlpha(255);
    EXPECT_GE(parent.GetAlphaF(), 0.9999f);
    EXPECT_LE(parent.GetAlphaF(), 1.0001f);

    child.SetClickable(true);
    EXPECT_TRUE(child.GetClickable());
    // The child's own flag stays set from here on, so the two different answers come from the
    // parent.
    child.i_cli = true;
    EXPECT_FALSE(child.GetClickable()) << "i_cli follows the parent";
    parent.SetClickable(true);
    EXPECT_TRUE(child.GetClickable());
}

TEST_F(WidgetModelTest, HitTestsAgainstTheCornersOrTheArea)
{
    CWidget widget(nullptr, &scene, "");
    widget.SetPositionXY(100, 100);
    widget.SetWidth(100);
    widget.SetHeight(100);
    struct Case
    {
        Vec2f point;
        bool inRect;
        bool inArea;
    };
    // The area is the triangle (0, 0), (100, 0), (0, 100) of the widget.
    const Case cases[] = {
        {{110, 110}, true, true}, {{190, 190}, true, false}, {{90, 150}, false, false}, {{250, 150}, false, false}};
    widget.area = {Vec2f(0, 0), Vec2f(100, 0), Vec2f(0, 100)};
    // area is a plain field, and writing it does not mark anything as outdated, so the widget has
    // to be told. The point (190, 190) is (90, 90) in the widget: inside the square, but past the
    // triangle's slanted side, where x + y is 100.
    widget.InvalidateMatrix();
    for (const Case& c : cases)
    {
        EXPECT_EQ(widget.InScreenRect(c.point.x, c.point.y, false), c.inRect) << c.point.x << "," << c.point.y;
        EXPECT_EQ(widget.InScreenArea(c.point.x, c.point.y, false), c.inArea) << c.point.x << "," << c.point.y;
    }
    // The third argument of both tests says whether to ignore visibility; with true, the hidden
    // widget is hit as before.
    widget.SetVisible(false);
    EXPECT_FALSE(widget.InScreenArea(110, 110, false));
    EXPECT_FALSE(widget.InScreenRect(110, 110, false));
    EXPECT_TRUE(widget.InScreenArea(110, 110, true));
    EXPECT_TRUE(widget.InScreenRect(110, 110, true));
    widget.SetVisible(true);

    widget.SetX(500);
    EXPECT_TRUE(widget.InScreenRect(510, 110, false)) << "a moved widget is tested where it is now";
}

TEST_F(WidgetModelTest, HitTestGivesTheLastClickableWidgetInDrawingOrder)
{
    CWidget& parent = scene.AddTop(1);
    parent.SetWidth(100);
    parent.SetHeight(100);
    CWidget& first = scene.AddChild(parent, 2);
    CWidget& second = scene.AddChild(parent, 3);
    // All three cover the same square, so at (50, 50) only drawing order, clickability and
    // visibility decide.
    for (CWidget* w : {&parent, &first, &second})
    {
        w->SetWidth(100);
        w->SetHeight(100);
        w->SetClickable(true);
    }
    MoveMouse(50, 50);
    const auto hit = [&](bool ignoreVisibility)
    {
        // Starts at null on every call, so a null result means that HitTest found nothing and not
        // that an older hit was kept.
        IWidget* result = nullptr;
        parent.HitTest(result, ignoreVisibility);
        return result;
    };
    EXPECT_EQ(hit(false), &second) << "a later sibling wins over an earlier one and a child over its parent";
    second.SetClickable(false);
    EXPECT_EQ(hit(false), &first);
    first.SetClickable(false);
    EXPECT_EQ(hit(false), &parent);
    first.SetClickable(true);
    parent.SetVisible(false);
    EXPECT_EQ(hit(false), &first) << "an invisible parent's children are still tested";
    first.SetVisible(false);
    EXPECT_EQ(hit(false), nullptr);
    // Ignoring visibility does not ignore clickability: second is drawn later but is not
    // clickable, so first is the hit.
    EXPECT_EQ(hit(true), &first);
    MoveMouse(150, 50);
    EXPECT_EQ(hit(true), nullptr);
}

TEST_F(WidgetModelTest, ReadFixesAZeroScaleAndBuildsTheNestedWidgets)
{
    const std::string parentUid = WidgetUid(1).ToString();
    const std::string childUid = WidgetUid(2).ToString();
    const std::string textUid = WidgetUid(3).ToString();
    // The outer widget holds three nested ones: a plain one, one of subclass "text", and one
    // without a uid whose subclass differs only in its capital letter.
    const std::string xml = "<Widget uid=\"" + parentUid +
                            "\" id=\"door\" xy=\"10;20\" size=\"30;40\" scale=\"0;0\" rgba=\"1;2;3;4\" cli=\"1\">"
                            "<Attr id=\"cursor\">hand</Attr>"
                            "<Widget uid=\"" +
                            childUid + "\" id=\"knob\" scale=\"2;3\"/><Widget uid=\"" + textUid +
                            "\" subclass=\"text\"/><Widget subclass=\"Text\"/></Widget>";
    pugi::xml_document document;
    IWidget& parent = *scene.tree.Adopt(ReadWidget(&scene, xml, document));
    scene.tree.AddTopLevel(&parent);

    // Reading replaces a scale of (0, 0) with (1, 1), whereas SetScaleXY keeps it.
    EXPECT_EQ(parent.GetScale(), Vec2f(1, 1));
    EXPECT_EQ(parent.GetPosition(), Vec2f(10, 20));
    EXPECT_EQ(parent.GetColor(), TColor_t(1, 2, 3, 4));
    EXPECT_TRUE(parent.GetClickable());
    EXPECT_EQ(parent.GetCursor(), "hand");
    ASSERT_EQ(parent.GetChildren().size(), 3u);
    // The children are listed in document order, which the checks by position below depend on.
    const auto child = parent.GetChildren().begin();
    EXPECT_EQ((*child)->GetId(), "knob");
    EXPECT_EQ((*child)->GetScale(), Vec2f(2, 3));
    EXPECT_EQ((*child)->GetParent(), &parent);
    EXPECT_NE(dynamic_cast<CTextWidget*>(*std::next(child)), nullptr);
    EXPECT_EQ(dynamic_cast<CTextWidget*>(*std::next(child, 2)), nullptr) << "\"Text\" is not \"text\"";
    // The nested widgets can be found in the tree although only the outer one was adopted here by
    // hand.
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(2)), *child);
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(3)), *std::next(child));
    EXPECT_EQ(scene.tree.FindWidget(WidgetUid(1)), &parent);

    // The plain widget has no text of its own and throws; the cast merely discards the result.
    EXPECT_THROW(static_cast<void>(parent.GetText()), XAbstractMethodCall);

    // A widget of no scene keeps the children it reads.
    pugi::xml_document second;
    const std::unique_ptr<CWidget> alone = ReadWidget(nullptr, xml, second);
    EXPECT_EQ(alone->GetChildren().size(), 3u);
    EXPECT_EQ(alone->GetChildren().front()->GetScene(), nullptr);
    EXPECT_EQ(alone->SetRenderAfterUiTimer(500), 500u) << "a widget of no scene runs on time 0";
}
