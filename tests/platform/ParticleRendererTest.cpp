// The particle kit's quad renderer and scene node: the quads it prepares, what it hands the video
// driver, and particles drawn on the OpenGL driver under Xvfb.
#include "DisplayRequirement.h"
#include "IrrlichtFixtures.h"
#include "XvfbServer.h"
#include "core/CRandomGenerator.h"
#include "core/TIrrPtr.h"
#include "platform/particlekit/Group.h"
#include "platform/particlekit/IRRQuadRenderer.h"
#include "platform/particlekit/IRRSystem.h"
#include "platform/particlekit/Point.h"
#include "platform/particlekit/StraightEmitter.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <irrlicht.h>

using namespace SPK;
using namespace SPK::IRR;

namespace
{
// A group of still particles, one at each point, with the given colour and size.
std::shared_ptr<Group> StillParticles(const std::vector<Vector3D>& points, float red, float green, float blue,
                                      float alpha, float size, float angle = 0.0f)
{
    // The angle is switched on in the model just for a non-zero value, so the default call builds
    // particles without that parameter and the quarter-turn case builds them with it.
    const unsigned int enabled = FLAG_RED | FLAG_GREEN | FLAG_BLUE | FLAG_ALPHA | FLAG_SIZE | FLAG_ANGLE;
    auto model = std::make_shared<Model>(angle != 0.0f ? enabled : enabled & ~FLAG_ANGLE);
    model->setParam(PARAM_RED, red);
    model->setParam(PARAM_GREEN, green);
    model->setParam(PARAM_BLUE, blue);
    model->setParam(PARAM_ALPHA, alpha);
    model->setParam(PARAM_SIZE, size);
    model->setParam(PARAM_ANGLE, angle);
    // Immortal particles do not age, so a later update, such as the 0.05 step in the bounding box
    // test, cannot remove them and change the counts.
    model->setImmortal(true);
    // The group's capacity equals the number of points: one emitter per point, each with a tank of
    // one particle, fills it exactly.
    auto group = std::make_shared<Group>(model, points.size());
    for (const Vector3D& point : points)
    {
        auto emitter = std::make_shared<StraightEmitter>();
        emitter->setZone(std::make_shared<Point>(point));
        // A negative flow makes the emitter release its whole tank at once instead of at a rate
        // per unit of time.
        emitter->setFlow(-1.0f);
        emitter->setTank(1);
        group->addEmitter(emitter);
    }
    // A step of zero time is enough to empty the tanks, so callers get a filled group whose
    // particles still sit on their points.
    group->update(0.0f);
    return group;
}

// The tolerance absorbs the rounding of the sine and cosine in the turned quad, where exact
// comparison would fail.
void ExpectCorner(const irr::video::S3DVertex& vertex, float x, float y, float z)
{
    EXPECT_NEAR(vertex.Pos.X, x, 1e-4f);
    EXPECT_NEAR(vertex.Pos.Y, y, 1e-4f);
    EXPECT_NEAR(vertex.Pos.Z, z, 1e-4f);
}

class ParticleRenderer : public ::testing::Test
{
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the device
    // without checking it.
    void SetUp() override { ASSERT_TRUE(device); }

    // The null driver needs no display yet still counts primitives, which the batch test relies
    // on.
    Zell::TIrrPtr<irr::IrrlichtDevice> device{ZellTest::CreateTestDevice(irr::video::EDT_NULL)};
};
} // namespace

TEST_F(ParticleRenderer, QuadsAreCentredOnTheParticlesAndColouredByThem)
{
    auto group = StillParticles({{100.0f, 50.0f, 500.0f}}, 1.0f, 0.5f, 0.0f, 0.25f, 2.0f);
    // The particle's size multiplies the renderer's scales: size 2 with 10 and 20 gives a quad 20
    // wide and 40 high. Around (100, 50) that spans x from 90 to 110 and y from 30 to 70.
    IRRQuadRenderer renderer(device.Get(), 10.0f, 20.0f);
    renderer.prepare(*group);
    const auto& vertices = renderer.getVertices();
    ASSERT_EQ(vertices.size(), 4u);
    ExpectCorner(vertices[0], 90.0f, 30.0f, 500.0f);
    ExpectCorner(vertices[1], 110.0f, 30.0f, 500.0f);
    ExpectCorner(vertices[2], 110.0f, 70.0f, 500.0f);
    ExpectCorner(vertices[3], 90.0f, 70.0f, 500.0f);
    // SColor takes alpha first. Channels are rounded, not cut off: 0.25 * 255 = 63.75 gives 64 and
    // 0.5 * 255 = 127.5 gives 128.
    for (const auto& vertex : vertices)
        EXPECT_EQ(vertex.Color, irr::video::SColor(64, 255, 128, 0));
    EXPECT_EQ(vertices[0].TCoords, irr::core::vector2df(0.0f, 0.0f));
    EXPECT_EQ(vertices[2].TCoords, irr::core::vector2df(1.0f, 1.0f));

    // A quarter turn puts the top left corner where the top right was.
    auto turned = StillParticles({{100.0f, 50.0f, 500.0f}}, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.57079633f);
    // Preparing again replaces the earlier quad, so index 0 now belongs to the turned particle.
    // The turn maps an offset (x, y) to (-y, x): the corner at (-10, -20) moves to (20, -10),
    // which is (120, 40) in the world.
    renderer.prepare(*turned);
    ExpectCorner(renderer.getVertices()[0], 120.0f, 40.0f, 500.0f);
    ExpectCorner(renderer.getVertices()[2], 80.0f, 60.0f, 500.0f);
}

TEST_F(ParticleRenderer, MaterialFollowsBlendingAndHints)
{
    IRRQuadRenderer renderer(device.Get());
    EXPECT_EQ(renderer.getMaterial().MaterialType, irr::video::EMT_SOLID);
    EXPECT_TRUE(renderer.getMaterial().ZWriteEnable);
    // Without blending, the alpha test alone decides the material type, and the threshold travels
    // in MaterialTypeParam.
    renderer.enableRenderingHint(ALPHA_TEST, true);
    renderer.setAlphaTestThreshold(0.05f);
    EXPECT_EQ(renderer.getMaterial().MaterialType, irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL);
    EXPECT_EQ(renderer.getMaterial().MaterialTypeParam, 0.05f);
    // Blending takes precedence over the alpha test that is still on: the type changes, and
    // MaterialTypeParam now carries the packed blend function in place of the threshold.
    renderer.setBlending(BLENDING_ADD);
    renderer.enableRenderingHint(DEPTH_WRITE, false);
    renderer.enableRenderingHint(DEPTH_TEST, false);
    const irr::video::SMaterial added = renderer.getMaterial();
    EXPECT_EQ(added.MaterialType, irr::video::EMT_ONETEXTURE_BLEND);
    irr::video::E_BLEND_FACTOR source;
    irr::video::E_BLEND_FACTOR destination;
    irr::video::E_MODULATE_FUNC modulate;
    irr::u32 alphaSource;
    // The blend factors are packed into one float, so they have to be unpacked before they can be
    // compared.
    irr::video::unpack_textureBlendFunc(source, destination, modulate, alphaSource, added.MaterialTypeParam);
    EXPECT_EQ(destination, irr::video::EBF_ONE);
    EXPECT_FALSE(added.ZWriteEnable);
    // With the depth test off, the comparison passes at any depth.
    EXPECT_EQ(added.ZBuffer, irr::video::ECFN_ALWAYS);
    EXPECT_EQ(added.getTexture(0), nullptr);

    renderer.setBlending(BLENDING_ALPHA);
    irr::video::unpack_textureBlendFunc(source, destination, modulate, alphaSource,
                                        renderer.getMaterial().MaterialTypeParam);
    // Adding keeps the background in full, while alpha blending keeps the share that the source
    // alpha leaves over.
    EXPECT_EQ(destination, irr::video::EBF_ONE_MINUS_SRC_ALPHA);
}

TEST_F(ParticleRenderer, TexturesAreHeldAndUsedInTwoDimensionalMode)
{
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::video::IImage* image = driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
    irr::video::ITexture* texture = driver->addTexture("spark", image);
    image->drop();
    // The count is taken as a baseline, so the test does not depend on how many references the
    // driver keeps itself.
    const irr::s32 references = texture->getReferenceCount();
    {
        IRRQuadRenderer renderer(device.Get());
        renderer.setTexture(texture);
        EXPECT_EQ(texture->getReferenceCount(), references + 1);
        EXPECT_EQ(renderer.getMaterial().getTexture(0), nullptr) << "no texturing mode yet";
        renderer.setTexturingMode(TEXTURE_2D);
        EXPECT_EQ(renderer.getMaterial().getTexture(0), texture);
    }
    // The renderer's destructor has given its reference back. The texture is not dropped here,
    // because the driver owns it.
    EXPECT_EQ(texture->getReferenceCount(), references);
}

TEST_F(ParticleRenderer, EachParticleIsTwoTrianglesInBatches)
{
    std::vector<Vector3D> points;
    // 20000 quads need 80000 vertices, more than 16-bit indices can address, so one batch of that
    // kind could not hold them. The points fill rows of 640: number 641 lies at (1, 1).
    for (int i = 0; i < 20000; ++i)
        points.emplace_back(static_cast<float>(i % 640), static_cast<float>(i / 640), 500.0f);
    auto group = StillParticles(points, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    ASSERT_EQ(group->getNbParticles(), 20000u);
    group->setRenderer(std::make_shared<IRRQuadRenderer>(device.Get()));

    irr::scene::ISceneManager* scene = device->getSceneManager();
    auto* system = new IRRSystem(scene->getRootSceneNode(), scene);
    system->addGroup(group);
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    driver->beginScene(true, false);
    scene->drawAll();
    // The driver's count grows from beginScene onwards, so it is read here to separate what
    // drawAll drew from what render adds.
    const irr::u32 byScene = driver->getPrimitiveCountDrawn();
    system->render();
    driver->endScene();
    EXPECT_EQ(byScene, 0u) << "the scene manager leaves the system to its owner";
    EXPECT_EQ(driver->getPrimitiveCountDrawn(), 40000u);

    // The group stays in the system, but its inactive renderer must draw nothing. The next
    // beginScene sets the count back to zero, so the 40000 of the frame before do not show.
    group->getRenderer()->setActive(false);
    driver->beginScene(true, false);
    system->render();
    driver->endScene();
    EXPECT_EQ(driver->getPrimitiveCountDrawn(), 0u);
    // Detach the node from its parent first, then drop the reference that came with new; after the
    // drop the pointer must not be used.
    system->remove();
    system->drop();
}

TEST_F(ParticleRenderer, SystemBoxHoldsTheGroupsThatComputeTheirs)
{
    irr::scene::ISceneManager* scene = device->getSceneManager();
    auto* system = new IRRSystem(scene->getRootSceneNode(), scene);
    auto group = StillParticles({{10.0f, 20.0f, 5.0f}, {-4.0f, 30.0f, 5.0f}}, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    // The box is computed on request, so this has to be set before the update below.
    group->enableAABBComputing(true);
    system->addGroup(group);
    // Adding the same group twice must leave one entry, or its particles would be counted and
    // drawn twice.
    system->addGroup(group);
    EXPECT_EQ(system->getNbGroups(), 1u);
    EXPECT_TRUE(system->update(0.05f));
    const irr::core::aabbox3df& box = system->getBoundingBox();
    // The box takes the smallest and largest value on each axis over both points. It encloses
    // positions, not quads: the particle size of 1 adds no margin.
    EXPECT_EQ(box.MinEdge, irr::core::vector3df(-4.0f, 20.0f, 5.0f));
    EXPECT_EQ(box.MaxEdge, irr::core::vector3df(10.0f, 30.0f, 5.0f));
    EXPECT_EQ(system->getNbParticles(), 2u);
    system->remove();
    system->drop();
}

TEST(ParticlePixels, AddedParticlesLightUpTheirQuads)
{
    // The server is declared before the device so that it is destroyed after it; the device's
    // window needs a living display.
    ZellTest::XvfbServer xvfb;
    ZELL_SKIP_WITHOUT_XVFB(xvfb);
    Zell::TIrrPtr<irr::IrrlichtDevice> device(ZellTest::CreateTestDevice(irr::video::EDT_OPENGL));
    ASSERT_TRUE(device);
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::scene::ISceneManager* scene = device->getSceneManager();

    // A white picture whose alpha the particles' alpha scales.
    irr::video::IImage* image = driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(8, 8));
    image->fill(irr::video::SColor(255, 255, 255, 255));
    irr::video::ITexture* texture = driver->addTexture("white", image);
    image->drop();

    auto group = StillParticles({{100.0f, 100.0f, 500.0f}, {300.0f, 200.0f, 500.0f}}, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    // Size 1 with these scales gives quads of 40 x 20: x 80 to 120 and y 90 to 110 for the first,
    // x 280 to 320 and y 190 to 210 for the second.
    auto renderer = std::make_shared<IRRQuadRenderer>(device.Get(), 40.0f, 20.0f);
    renderer->setTexture(texture);
    renderer->setTexturingMode(TEXTURE_2D);
    renderer->setBlending(BLENDING_ADD);
    renderer->enableRenderingHint(DEPTH_TEST, false);
    group->setRenderer(renderer);
    auto* system = new IRRSystem(scene->getRootSceneNode(), scene);
    system->addGroup(group);

    std::vector<unsigned char> pixels(640 * 480 * 4);
    // The depth buffer is not cleared here, which has no effect on the quads because their depth
    // test is off.
    driver->beginScene(true, false, irr::video::SColor(255, 0, 0, 64));
    // One unit a pixel, y downwards, as the game draws.
    irr::core::matrix4 view;
    // This moves the picture's middle, (320, 240), to the origin, and the negative height in the
    // projection turns y downwards.
    view.setTranslation(irr::core::vector3df(-320.0f, -240.0f, 0.0f));
    irr::core::matrix4 projection;
    projection.buildProjectionMatrixOrthoLH(639.0f, -481.0f, 0.1f, 1000.0f);
    driver->setTransform(irr::video::ETS_VIEW, view);
    driver->setTransform(irr::video::ETS_PROJECTION, projection);
    system->render();
    glFinish();
    // The pixels must be read before endScene, since the content of the back buffer is undefined
    // after the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    driver->endScene();
    const auto at = [&pixels](int x, int y)
    {
        // OpenGL returns the bottom row first, so y is mirrored: (100, 100) is in row 379 and
        // starts at byte (379 * 640 + 100) * 4 = 970640.
        const std::size_t i = (static_cast<std::size_t>(479 - y) * 640 + static_cast<std::size_t>(x)) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    // Added red on the dark blue background inside each 40 x 20 quad, the background outside.
    for (const auto& [x, y] : {std::pair{100, 100}, {85, 93}, {300, 200}, {318, 208}})
        EXPECT_EQ(at(x, y), (std::array<int, 3>{255, 0, 64})) << x << "," << y;
    // The first three points lie just outside an edge: y 115 is past 110, x 125 is past 120 and y
    // 180 is short of 190.
    for (const auto& [x, y] : {std::pair{100, 115}, {125, 100}, {300, 180}, {50, 50}})
        EXPECT_EQ(at(x, y), (std::array<int, 3>{0, 0, 64})) << x << "," << y;
    system->remove();
    system->drop();
}
