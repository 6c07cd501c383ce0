// The distortion grid: its vertices, texture coordinates, indices and weights, and the waves of its
// emitters at chosen times.
#include "../graphics/GraphicsFixture.h"
#include "WidgetFixture.h"
#include "graphics/CSpriteStandalone.h"
#include "storage/CStorageSet.h"
#include "widgets/CDistortAnimator.h"

#include <cmath>

using namespace Zell;
using namespace ZellTest;

namespace
{
const TTextureGuid PICTURE(1, 0, 0, 1);
// As an emitter's angular speed this is one full wave per second.
constexpr f32 TWO_PI = 6.2831853f;

// A sprite over a 256 x 256 texture showing (0, 0, 200, 100) that keeps the grid and the quads it is
// asked to draw.
class GridSprite : public CSpriteStandalone
{
  public:
    // The source rectangle fixes the largest texture coordinates the tests expect: 200 / 256 =
    // 0.78125 across and 100 / 256 = 0.390625 down.
    explicit GridSprite(irr::video::ITexture* texture) : CSpriteStandalone(texture) { SetSourceRect(0, 0, 200, 100); }

    void DrawVertices(const irr::video::S3DVertex2TCoords* vertices, u32 vertexCount, const u16* indices,
                      u32 triangleCount) override
    {
        // The copy replaces that of the previous draw, whereas gridDraws keeps adding up. After a
        // frame that draws no grid, the old vertices are still here, so the counter is what tells
        // whether one was drawn.
        grid.assign(vertices, vertices + vertexCount);
        gridIndices.assign(indices, indices + triangleCount * 3);
        ++gridDraws;
    }
    void DrawQuadUV(irr::video::SColor, const irr::core::vector3df[4], const irr::core::vector2df[4]) override
    {
        ++quads;
    }

    std::vector<irr::video::S3DVertex2TCoords> grid;
    std::vector<u16> gridIndices;
    int gridDraws = 0;
    int quads = 0;
};

class GridWidget : public CWidget
{
  public:
    using CWidget::CWidget;
    // The cast holds because MakeSprite below makes nothing but GridSprites. The widget must have
    // been given its picture first, since the sprite is dereferenced.
    GridSprite& Picture() const { return static_cast<GridSprite&>(*GetSprite()); }

  protected:
    // The texture info is left unused: each sprite gets a fake 256 x 256 texture, so no picture
    // file has to exist.
    std::shared_ptr<ISprite> MakeSprite(const std::shared_ptr<CTextureInfo>&) const override
    {
        const TIrrPtr<irr::video::ITexture> texture(new FakeTexture(256, 256));
        return std::make_shared<GridSprite>(texture.Get());
    }
};

class DistortAnimatorTest : public WidgetFixture
{
  protected:
    void SetUp() override
    {
        // Has to come first, because the lines below already use app.
        WidgetFixture::SetUp();
        auto info = std::make_shared<CTextureInfo>(TResourcePath("locations/test/scene/tex"));
        info->uid = PICTURE;
        info->file = "picture";
        // Registered under the same id that Add passes to SetImage.
        app->GetStorages().GetTextures().Set(PICTURE, info);
    }

    // A 100 x 100 widget at (200, 300) whose hit area covers it and a little more, so that every grid
    // vertex lies inside.
    GridWidget& Add(u32 n = 1)
    {
        GridWidget& widget = scene.AddTop<GridWidget>(n);
        widget.SetPositionXY(200, 300);
        widget.SetWidth(100);
        widget.SetHeight(100);
        widget.SetColor(TColor_t(255, 255, 255, 255));
        widget.area = {{-1, -1}, {101, -1}, {101, 101}, {-1, 101}};
        // The area is assigned directly, without a setter that could drop what the widget has
        // cached, so this is done by hand.
        widget.InvalidateMatrix();
        widget.SetImage(PICTURE);
        return widget;
    }

    // Draws the scene at the time and gives the grid the widget's sprite drew.
    const std::vector<irr::video::S3DVertex2TCoords>& DrawAt(GridWidget& widget, u32 time)
    {
        // The time is set before drawing because the waves are computed from it. The returned
        // reference is to the sprite's own vector: the next draw overwrites it, so check one frame
        // before asking for another.
        scene.time = time;
        scene.Draw();
        return widget.Picture().grid;
    }

    WidgetTestScene scene;
};

void ExpectAt(const irr::video::S3DVertex2TCoords& vertex, f32 x, f32 y, const std::string& what)
{
    EXPECT_NEAR(vertex.Pos.X, x, 0.001f) << what;
    EXPECT_NEAR(vertex.Pos.Y, y, 0.001f) << what;
    EXPECT_EQ(vertex.Pos.Z, 500.0f) << what;
}
} // namespace

TEST_F(DistortAnimatorTest, TwoByTwoGridWithoutEmittersIsTheWidgetsQuadWithTheSpritesTexture)
{
    GridWidget& widget = Add();
    widget.SetColor(TColor_t(10, 20, 30, 200));
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetAnimatorType(), 4);
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u);

    const auto& grid = DrawAt(widget, 1000);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(widget.Picture().quads, 0) << "the widget's own quad is not drawn";
    ExpectAt(grid[0], 200, 300, "top left");
    ExpectAt(grid[1], 300, 300, "top right");
    ExpectAt(grid[2], 200, 400, "bottom left");
    ExpectAt(grid[3], 300, 400, "bottom right");
    EXPECT_EQ(grid[0].TCoords, irr::core::vector2df(0, 0));
    EXPECT_EQ(grid[1].TCoords, irr::core::vector2df(0.78125f, 0));
    EXPECT_EQ(grid[2].TCoords, irr::core::vector2df(0, 0.390625f));
    EXPECT_EQ(grid[3].TCoords, irr::core::vector2df(0.78125f, 0.390625f));
    // The widget's colour as alpha, red, green, blue: 200 is C8, 10 is 0A, 20 is 14 and 30 is 1E.
    for (const auto& vertex : grid)
        EXPECT_EQ(vertex.Color.color, 0xC80A141Eu);
    // Both triangles share the diagonal from top right (1) to bottom left (2).
    EXPECT_EQ(widget.Picture().gridIndices, (std::vector<u16>{1, 2, 0, 1, 3, 2}));
}

TEST_F(DistortAnimatorTest, CellsAreTwoTrianglesRowByRow)
{
    GridWidget& widget = Add();
    const auto animator = AddDistortAnimator(&widget, 3, 4);
    // With 4 columns, the cell whose top left vertex is i gives (i+1, i+4, i) and (i+1, i+5, i+4).
    // The last cell has i = 6: 7, 10, 6 and 7, 11, 10. The 2 x 3 cells make 36 indices.
    EXPECT_EQ(animator->GetIndices(), (std::vector<u16>{1, 4, 0, 1, 5, 4, 2, 5, 1, 2, 6,  5, 3, 6,  2, 3, 7,  6,
                                                        5, 8, 4, 5, 9, 8, 6, 9, 5, 6, 10, 9, 7, 10, 6, 7, 11, 10}));
    const auto& grid = DrawAt(widget, 0);
    ASSERT_EQ(grid.size(), 12u);
    // Row 1, column 2: a third of the width per column, half the height per row.
    ExpectAt(grid[6], 200 + 200.0f / 3.0f, 350, "row 1, column 2");
    EXPECT_NEAR(grid[6].TCoords.X, 0.78125f * 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(grid[6].TCoords.Y, 0.390625f / 2.0f, 1e-6f);
    EXPECT_EQ(widget.Picture().gridIndices.size(), 36u);
}

TEST_F(DistortAnimatorTest, CentredEmitterBreathesInPhaseOncePerSecond)
{
    GridWidget& widget = Add();
    const auto animator = AddDistortAnimator(&widget, 3, 3);
    // The emitter's position is relative to the widget, so (50, 50) is its centre, drawn at (250,
    // 350). With a wave number of 0 distance adds no delay and the vertices move together.
    animator->AddEmitter(50, 50, TWO_PI, 5, 1, 0);

    struct Case
    {
        u32 time;
        f32 outwards;
    };
    // The shift is 5 x cos(2 pi t) with t in seconds: 250 ms is a quarter turn and gives 0, 500 ms
    // half a turn and gives -5, and 2250 ms is again a quarter turn after two full ones.
    for (const Case& c : {Case{0, 5.0f}, Case{250, 0.0f}, Case{500, -5.0f}, Case{1000, 5.0f}, Case{2250, 0.0f}})
    {
        const auto& grid = DrawAt(widget, c.time);
        const std::string at = "at " + std::to_string(c.time) + " ms";
        ASSERT_EQ(grid.size(), 9u);
        // This vertex lies on the emitter, at distance 0, where there is no direction to be pushed
        // in.
        ExpectAt(grid[4], 250, 350, "the centre does not move " + at);
        ExpectAt(grid[1], 250, 300 - c.outwards, "top middle " + at);
        ExpectAt(grid[5], 300 + c.outwards, 350, "middle right " + at);
        // The push runs along the line from the emitter, so at a corner it is split evenly: 5 px
        // outwards are about 3.54 px on each axis.
        const f32 diagonal = c.outwards / std::sqrt(2.0f);
        ExpectAt(grid[0], 200 - diagonal, 300 - diagonal, "top left " + at);
    }
}

TEST_F(DistortAnimatorTest, FalloffAndWaveNumberLetFartherPointsLagAndWeaken)
{
    GridWidget& widget = Add();
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    // From the top left: the top right vertex is 100 px away, a phase distance of 10 radians.
    animator->AddEmitter(0, 0, 1, 10, 2, 0.1f);

    // 10000 ms count as 10 seconds in the wave, which cancels the phase distance of the top right
    // vertex, so the cosine there is 1.
    const auto& grid = DrawAt(widget, 10000);
    // cos((10 - 10) x 1) x 10, weakened by 2 / 10.
    ExpectAt(grid[1], 302, 300, "top right");
    ExpectAt(grid[0], 200, 300, "the emitter's own vertex");
    // The bottom right lies 141.42 px away: cos(10 - 14.142) x 10 x 2 / 14.142 along the diagonal.
    const f32 shift = std::cos(10.0f - 14.142136f) * 10.0f * 2.0f / 14.142136f / std::sqrt(2.0f);
    ExpectAt(grid[3], 300 + shift, 400 + shift, "bottom right");
}

TEST_F(DistortAnimatorTest, SecondEmitterMovesThePointTheFirstOneMoved)
{
    GridWidget& widget = Add();
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    // A constant push of 5 px away from the top left, then a wave measured from the moved point.
    animator->AddEmitter(0, 0, 0, 5, 1, 0);
    // Emitters work in the order they were added. The second one sees the vertex at 105 px, a
    // phase distance of 1.05, and shifts it by 10 x cos(1.05), about 4.98. Measured from the
    // unmoved vertex at 100 px it would be about 5.40, well outside the tolerance.
    animator->AddEmitter(0, 0, 1, 10, 1, 0.01f);
    const auto& grid = DrawAt(widget, 0);
    ExpectAt(grid[1], 300 + 5 + 10 * std::cos(1.05f), 300, "top right, second wave at 105 px");
}

TEST_F(DistortAnimatorTest, OnlyVerticesInsideTheHitAreaMove)
{
    GridWidget& widget = Add();
    // Five columns lie 25 px apart, so those at 0, 25 and 50 are inside and those at 75 and 100
    // are outside. The extra half pixel keeps the middle column off the edge. The area is narrowed
    // before the animator is made, as the weights are checked before anything is drawn.
    widget.area = {{-1, -1}, {50.5f, -1}, {50.5f, 101}, {-1, 101}};
    widget.InvalidateMatrix();
    const auto animator = AddDistortAnimator(&widget, 3, 5);
    EXPECT_EQ(animator->GetWeights(), (std::vector<f32>{1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0}));

    // The emitter sits 100 px below the middle of the bottom row, and its speed of 0 makes a
    // constant push of 4 px. Vertex 12, row 2 and column 2, therefore goes straight up from 400 to
    // 396.
    animator->AddEmitter(50, 200, 0, 4, 1, 0);
    const auto& grid = DrawAt(widget, 0);
    ExpectAt(grid[12], 250, 396, "bottom row, left half, pushed up");
    ExpectAt(grid[13], 275, 400, "bottom row, right half, still");
}

TEST_F(DistortAnimatorTest, GridFollowsTheWidgetsTransformAndDrawsOnlyWhileItShows)
{
    GridWidget& widget = Add();
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    widget.SetScaleXY(2, 1);
    const auto& grid = DrawAt(widget, 0);
    // Doubling the width keeps the left edge at 200 and takes the right one from 300 to 400.
    ExpectAt(grid[3], 400, 400, "bottom right, scaled");

    struct Case
    {
        bool visible;
        u8 alpha;
        bool drawn;
    };
    // An alpha of 2 still counts as not showing, 3 is the first that draws.
    for (const Case& c : {Case{true, 2, false}, Case{true, 3, true}, Case{false, 255, false}})
    {
        widget.SetVisible(c.visible);
        widget.SetAlpha(c.alpha);
        const int before = widget.Picture().gridDraws;
        // Update draws by itself, without the scene. It returns true also when nothing is drawn,
        // so a hidden widget keeps its animator.
        EXPECT_TRUE(animator->Update(0));
        EXPECT_EQ(widget.Picture().gridDraws - before, c.drawn ? 1 : 0)
            << "visible " << c.visible << ", alpha " << int(c.alpha);
    }
}

TEST_F(DistortAnimatorTest, GridsTooSmallOrTooLargeDrawNothingAndStillHideTheQuad)
{
    struct Case
    {
        u32 rows;
        u32 columns;
        bool logged;
    };
    u32 n = 1;
    // A grid needs two rows and two columns to have a cell; smaller ones are dropped without a log
    // line. 257 x 256 is 65792 vertices, more than the 65536 a u16 index can reach. 65536 x 65536
    // is 2^32, which a 32-bit product would turn into 0, so the limit has to be tested without
    // that wrap.
    for (const Case& c : {Case{1, 5, false}, Case{5, 0, false}, Case{257, 256, true}, Case{65536, 65536, true}})
    {
        GridWidget& widget = Add(n++);
        const auto animator = AddDistortAnimator(&widget, c.rows, c.columns);
        DrawAt(widget, 0);
        EXPECT_EQ(widget.Picture().gridDraws, 0) << c.rows << " x " << c.columns;
        EXPECT_EQ(widget.Picture().quads, 0) << c.rows << " x " << c.columns;
        EXPECT_TRUE(animator->GetVertices().empty());
        EXPECT_TRUE(animator->GetIndices().empty());
        // The searched line contains the grid's own size, so lines logged for earlier cases are
        // not counted.
        EXPECT_EQ(CountOccurrences(AppLog(), "[ERROR] Distortion grid too large: " + std::to_string(c.rows) + " x " +
                                                 std::to_string(c.columns) + "\n"),
                  c.logged ? 1u : 0u);
    }
    GridWidget& largest = Add(n);
    // The largest grid allowed: its last vertex has index 65535, the highest u16 value.
    EXPECT_EQ(AddDistortAnimator(&largest, 256, 256)->GetVertices().size(), 65536u);
}

TEST_F(DistortAnimatorTest, ScriptConstructorFiltersTheWidgetAndRunsUntilRemoved)
{
    EXPECT_EQ(AddDistortAnimator(nullptr, 2, 2), nullptr);
    GridWidget& widget = Add();
    // Both filter members start with values that the call below has to change, so the checks
    // cannot pass by default.
    widget.tex_filter = 1;
    widget.i_tex_filter = true;
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    EXPECT_EQ(widget.tex_filter, 0) << "true";
    EXPECT_FALSE(widget.i_tex_filter);
    EXPECT_THROW(animator->Clone(), XAbstractMethodCall);
    for (u32 time : {0u, 100000u})
        EXPECT_TRUE(animator->Update(time));

    const auto timed = std::make_shared<CDistortAnimator>(2, 2);
    timed->duration = 300;
    widget.AddRenderAnimator(timed);
    DrawAt(widget, 10);
    // The timed animator is gone after a draw at 10 ms, long before its 300 are over. The one left
    // is the first animator, which has no duration set.
    EXPECT_EQ(widget.GetRenderAnimatorCount(), 1u) << "a set duration ends it after its first update";
}

TEST_F(DistortAnimatorTest, WidgetWithoutPictureDrawsNoGrid)
{
    CWidget& widget = scene.AddTop(1);
    widget.SetWidth(100);
    widget.SetHeight(100);
    const auto animator = AddDistortAnimator(&widget, 2, 2);
    // Without a picture there is no texture area to spread over the grid, so its coordinates stay
    // 0, and the animator keeps running all the same.
    EXPECT_TRUE(animator->Update(0));
    for (const auto& vertex : animator->GetVertices())
        EXPECT_EQ(vertex.TCoords, irr::core::vector2df(0, 0));
}
