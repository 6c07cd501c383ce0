// The animator kinds made from "Animator" elements, and the shared animators of the storage set.
#include "widgets/AnimatorFactory.h"

#include "../resources/ResourceTestFixture.h"
#include "WidgetTestScene.h"
#include "core/XAbstractMethodCall.h"
#include "resources/CFileSystemResourcePack.h"
#include "storage/CStorageSet.h"
#include "widgets/CEnvelopeAnimator.h"
#include "widgets/CScriptAnimator.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace Zell;
using namespace ZellTest;

namespace
{
// A and C name the animators expected in the storage, B the one whose type the factory does not
// make.
const std::string A = "00000001-0000-0000-0000-000000000000";
const std::string B = "00000002-0000-0000-0000-000000000000";
const std::string C = "00000003-0000-0000-0000-000000000000";

// The animator the factory makes for the element, read from it.
std::shared_ptr<IWidgetAnimator> MakeFrom(const std::string& xml)
{
    // The document ends with this function, so the animator has to take over in Read whatever the
    // tests ask of it later.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    const pugi::xml_node element = document.document_element();
    // Creation and reading are separate steps: the factory chooses the class from the element,
    // then Read fills the object from the same element. An unknown type gives null, which is
    // passed on to the caller.
    std::shared_ptr<IWidgetAnimator> animator = CreateAnimatorFromXml(element);
    if (animator)
        animator->Read(element);
    return animator;
}
} // namespace

TEST(AnimatorFactory, MakesEnvelopesAndScriptsOnly)
{
    struct Case
    {
        const char* xml;
        bool envelope;
        bool script;
    };
    // The type is matched with its case, so "Envelope" makes nothing, just like an unknown type or
    // a missing attribute.
    const Case cases[] = {
        {R"(<Animator animatortype="envelope"/>)", true, false},
        {R"(<Animator animatortype="script"/>)", false, true},
        {R"(<Animator animatortype="Envelope"/>)", false, false},
        {R"(<Animator animatortype="physical"/>)", false, false},
        {R"(<Animator animatortype="distort"/>)", false, false},
        {R"(<Animator/>)", false, false},
        // The factory reads the attribute only.
        {R"(<Animator><Attr id="animatortype">envelope</Attr></Animator>)", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xml);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        const std::shared_ptr<IWidgetAnimator> animator = CreateAnimatorFromXml(document.document_element());
        EXPECT_EQ(animator != nullptr, c.envelope || c.script);
        // A dynamic_pointer_cast of a null pointer is null again, so both lines also hold for the
        // rows that expect no animator.
        EXPECT_EQ(std::dynamic_pointer_cast<CEnvelopeAnimator>(animator) != nullptr, c.envelope);
        EXPECT_EQ(std::dynamic_pointer_cast<CScriptAnimator>(animator) != nullptr, c.script);
    }
}

TEST(AnimatorFactory, EnvelopesReadTheirVertexPointsInOrder)
{
    const auto animator = std::dynamic_pointer_cast<CEnvelopeAnimator>(
        MakeFrom(R"(<Animator animatortype="envelope" envelope="user" animatorfield="scale_y" start="40">)"
                 R"(<Vertex x="0.5" y="2"/><Other x="9" y="9"/><Vertex><Attr id="x">0.25</Attr></Vertex>)"
                 R"(<Vertex y="-1"/></Animator>)"));
    ASSERT_TRUE(animator);
    // The "Other" element is skipped and the vertices keep their document order. A coordinate may
    // come from an Attr child, and a missing one is 0: the second vertex has no y, the third no x.
    const std::vector<Vec2f> expected = {{0.5f, 2.0f}, {0.25f, 0.0f}, {0.0f, -1.0f}};
    EXPECT_EQ(animator->GetPoints(), expected);
    EXPECT_EQ(animator->GetAnimatorType(), 1);
    // The texts of the element are turned into numbers: "scale_y" is field 8 and "user" is
    // envelope 4.
    EXPECT_EQ(animator->GetField(), 8);
    EXPECT_EQ(animator->envelope, 4);
    EXPECT_EQ(animator->GetStart(), 40u);
}

TEST(ScriptAnimator, KeepsItsTextAndDoesNothing)
{
    const auto animator = std::dynamic_pointer_cast<CScriptAnimator>(
        MakeFrom(R"(<Animator animatortype="script" start="300"><ScriptEffect>Fade(1)</ScriptEffect>)"
                 R"(<ScriptEffect>Second()</ScriptEffect></Animator>)"));
    ASSERT_TRUE(animator);
    // Two ScriptEffect elements are given; the text of the first is kept.
    EXPECT_EQ(animator->GetScriptText(), "Fade(1)");
    EXPECT_EQ(animator->GetAnimatorType(), 0);
    EXPECT_EQ(animator->GetField(), -1);

    WidgetTestScene scene;
    scene.time = 5000;
    CWidget& widget = scene.AddTop(1);
    widget.AddAnimator(animator);
    // Adding the script animator neither ties it to the widget nor shifts its start by the scene's
    // time: 300 stays 300 although the scene stands at 5000.
    EXPECT_EQ(animator->GetWidget(), nullptr);
    EXPECT_EQ(animator->GetStart(), 300u);
    // False even though the time is long past the start.
    EXPECT_FALSE(animator->Update(5000));
    EXPECT_THROW(animator->Clone(), XAbstractMethodCall);

    const auto empty = std::dynamic_pointer_cast<CScriptAnimator>(MakeFrom(R"(<Animator animatortype="script"/>)"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetScriptText(), "");
}

class SharedAnimatorsTest : public ResourceTest
{
  protected:
    // Replaces the application's resource pack with one over the test's data folder before the
    // test body runs, so that Load finds the file written by WriteData.
    SharedAnimatorsTest() { app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path()); }
};

TEST_F(SharedAnimatorsTest, TheStorageSetLoadsTheSharedAnimatorsThroughTheFactory)
{
    // Three elements with distinct ids: an envelope, a type the factory turns down, and a script.
    // The middle one shows that a refused element is skipped without stopping the load of those
    // after it.
    WriteData("locations/animators.xml",
              "<Scene><Animator uid=\"" + A +
                  "\" animatortype=\"envelope\" _name=\"pulse\" envelope=\"user\">"
                  "<Vertex x=\"1\" y=\"2\"/></Animator><Animator uid=\"" +
                  B + "\" animatortype=\"distort\"/><Animator uid=\"" + C +
                  "\" animatortype=\"script\"><ScriptEffect>Go()</ScriptEffect></Animator></Scene>");
    CStorageSet& storages = app.GetStorages();
    storages.Load();

    CStorageSet::AnimatorStorage& animators = storages.GetAnimators();
    EXPECT_EQ(animators.GetCount(), 2u);
    EXPECT_FALSE(animators.Contains(TAnimatorGuid::FromString(B)));
    std::shared_ptr<IWidgetAnimator> pulse;
    // Find reports success by its return value and hands the animator out through the second
    // argument.
    ASSERT_TRUE(animators.Find(TAnimatorGuid::FromString(A), pulse));
    const auto envelope = std::dynamic_pointer_cast<CEnvelopeAnimator>(pulse);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->GetName(), "pulse");
    // One point shows that the storage also reads the children of the element, not just its type
    // and name.
    EXPECT_EQ(envelope->GetPoints().size(), 1u);
    std::shared_ptr<IWidgetAnimator> script;
    ASSERT_TRUE(animators.Find(TAnimatorGuid::FromString(C), script));
    ASSERT_TRUE(std::dynamic_pointer_cast<CScriptAnimator>(script));
    EXPECT_EQ(std::dynamic_pointer_cast<CScriptAnimator>(script)->GetScriptText(), "Go()");
    // The log counts the stored animators, 2, and not the 3 elements in the file.
    EXPECT_NE(AppLog().find("[APP] XML: animators.xml - Loaded 2 records"), std::string::npos);
}
