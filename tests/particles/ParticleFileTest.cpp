// Reading and writing the descriptions of particle-effect files.
#include "particles/CSparkLoader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Vosk;

namespace
{
// Joins the node's attributes as name=value pairs in document order, with one space between pairs
// and none in front. Values are not quoted, so a value that itself holds spaces runs into the next
// pair; Quoted undoes this by looking for the equals signs.
std::string Attributes(const pugi::xml_node& node)
{
    std::string text;
    for (const pugi::xml_attribute& attribute : node.attributes())
        text += std::string(text.empty() ? "" : " ") + attribute.name() + "=" + attribute.value();
    return text;
}

// Parses the text and lets a default-constructed record read the document's first node. The parsed
// document is gone when this returns, so a record has to hold its own copies of what it read.
template <typename T> T ReadElement(const std::string& xml)
{
    pugi::xml_document document;
    // A parse error marks the test as failed but does not stop it; the record then reads from
    // whatever the parser left in the document.
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    T record;
    record.Read(document.first_child());
    return record;
}

// Lets the record write itself onto a fresh node and returns the attributes it produced. The
// node's name does not show in the result. An exception from Write passes through to the caller,
// which the test of bad enumeration numbers relies on.
template <typename T> std::string Written(const T& record)
{
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("Written");
    record.Write(node);
    return Attributes(node);
}

// What a record writes after reading an element of the given attributes.
template <typename T> std::function<std::string(const std::string&)> RoundTrip(const char* element)
{
    // The lambda keeps the pointer and not a copy of the element name, so the name must outlive
    // the returned function. String literals do. Empty attributes give an element such as <Zone
    // />, from which the defaults are read.
    return [element](const std::string& attributes)
    { return Written(ReadElement<T>(std::string("<") + element + " " + attributes + "/>")); };
}

// One record type with its round trip. The attributes text serves both as input, once quoted, and
// as the expected output, so it must list the properties in the order in which Write emits them
// and spell the values as Write does, such as True and not true.
struct TRecordCase
{
    const char* record;
    // Hides the record's type, so that records of different types fit in one table.
    std::function<std::string(const std::string&)> roundTrip;
    std::string attributes;
    // What a record holding its defaults writes.
    std::string defaults;
};

// The defaults show which properties are written even when the element gave none: the pairs and
// triples of numbers and the enumerations, and also the zone's sphere_Radius. Other numbers,
// texts, flags and lists are missing there, as camera_fov is for Preview. A new property needs an
// entry in attributes, and one in defaults if it is written unasked.
std::vector<TRecordCase> RecordCases()
{
    return {
        {"Preview", RoundTrip<Generated::MPreviewPreferences>("Preview"),
         "camera_pos=1;2;3 camera_target=4;5;6 camera_fov=45 camera_zlimits=0.1;500 window_size=800;600 "
         "ortho=False background=sky.png",
         "camera_pos=0;0;0 camera_target=0;0;0 camera_zlimits=0;0 window_size=0;0"},
        {"Group", RoundTrip<Generated::MGroup>("Group"),
         "name=g friction=0.5 gravity=0;-5;0 enableSorting=True enableDistanceComputation=True "
         "enableAABBComputing=True capacity=300",
         "gravity=0;0;0"},
        {"Renderer", RoundTrip<Generated::MRenderer>("Renderer"),
         "name=r texture=spark.png active=False type=glLine blending=add alphaTest=False alphaTestThreshold=0.5 "
         "depthTest=True depthWrite=True scale=25;30 irrq_atlasDimensions=2;2",
         "type=irrQuad blending=none scale=0;0 irrq_atlasDimensions=0;0"},
        {"Model", RoundTrip<Generated::MModel>("Model"),
         "name=m enableFlag=255 mutableFlag=8 randomFlag=16 interpolatedFlag=64 immortal=True lifeTimeMinMax=4;5 "
         "param_Red=0.1 param_Green=0.2 0.3 param_Blue=1 2 3 4 param_Alpha=0.5 param_Size=1 2 param_Mass=3 "
         "param_Angle=0 6.28 param_TextureIndex=0 3",
         "lifeTimeMinMax=0;0"},
        {"Emitter", RoundTrip<Generated::MEmitter>("Emitter"),
         "name=e emitterType=spheric active=False direction=0;-1;0 force=3;5 flow=10 tank=-1 normInverted=True "
         "sphericAngles=0.5;1.5",
         "emitterType=normal direction=0;0;0 force=0;0 sphericAngles=0;0"},
        {"Zone", RoundTrip<Generated::MZone>("Zone"),
         "name=z position=1;2;3 zonetype=aabox aabox_Dimension=4;5;6 line_Bound1=0;1;0 line_Bound2=1;1;1 "
         "normal=0;-1;0 ring_RadiusMinMax=1;2 sphere_Radius=7",
         "position=0;0;0 zonetype=point aabox_Dimension=0;0;0 line_Bound1=0;0;0 line_Bound2=0;0;0 normal=0;0;0 "
         "ring_RadiusMinMax=0;0 sphere_Radius=0"},
        {"Modifier", RoundTrip<Generated::MModifier>("Modifier"),
         "name=d active=False localToSystem=False trigger=2 type=obstacle collision_Scale=2 "
         "collision_Elasticity=0.5 linearForce_Force=1;2;3 linearForce_FactorType=square "
         "linearForce_FactorParam=vel obstacle_Bouncing=0.75 obstacle_Friction=0.25 pointMass_Position=4;5;6 "
         "pointMass_Mass=7 pointMass_MinDistance=8 vortex_Position=1;1;1 vortex_Direction=0;0;1 "
         "vortex_RotationSpeed=2 vortex_AttractionSpeed=3 vortex_EyeRadius=4 vortex_EnableKilling=False",
         "type=destroyer linearForce_Force=0;0;0 linearForce_FactorType=none "
         "linearForce_FactorParam=error-bad-param pointMass_Position=0;0;0 vortex_Position=0;0;0 "
         "vortex_Direction=0;0;0"},
        {"Interpolator", RoundTrip<Generated::MInterpolator>("Interpolator"),
         "name=i attachedTo=custom2 dataSource=sine ipl_type=life loopingEnabled=True graph=0;0.2 0.5;1 "
         "scaleXVariation=0.1 offsetXVariation=0.2 sin_Period=2 sin_Amplitude=1;3 sin_Offset=0.5;1 sin_StartX=1 "
         "sin_Length=3 sin_NbSamples=8 poly_Constant=1 poly_Linear=2 poly_Quadratic=3 poly_Cubic=4 poly_StartX=5 "
         "poly_EndX=6 poly_NbSamples=7",
         "attachedTo=error-bad-param dataSource=points ipl_type=life sin_Amplitude=0;0 sin_Offset=0;0"},
    };
}

// The attribute text of a case as element attributes: each value quoted.
std::string Quoted(const std::string& attributes)
{
    std::string xml;
    std::size_t start = 0;
    while (start < attributes.size())
    {
        const std::size_t equals = attributes.find('=', start);
        std::size_t next = attributes.find('=', equals + 1);
        // Values may contain spaces, so a value ends at the last space before the next equals
        // sign. In "param_Green=0.2 0.3 param_Blue=1" the first equals sign is at 11 and the next
        // at 30; the last space before that is at 19, which gives the value "0.2 0.3". The last
        // value runs to the end of the text.
        std::size_t end = next == std::string::npos ? attributes.size() : attributes.rfind(' ', next);
        xml +=
            attributes.substr(start, equals - start) + "=\"" + attributes.substr(equals + 1, end - equals - 1) + "\" ";
        // Steps over the separating space. After the last pair this lies one past the size, which
        // ends the loop.
        start = end + 1;
    }
    return xml;
}

std::unique_ptr<CSparkLoader> Load(const std::string& text)
{
    return std::make_unique<CSparkLoader>(text);
}
} // namespace

TEST(ParticleFile, EveryRecordReadsAndWritesEachProperty)
{
    for (const TRecordCase& c : RecordCases())
    {
        // The full set of attributes must come back unchanged, which checks reading and writing
        // together; a property that either side drops shows up as a missing pair.
        EXPECT_EQ(c.roundTrip(Quoted(c.attributes)), c.attributes) << c.record;
        EXPECT_EQ(c.roundTrip(""), c.defaults) << c.record;
    }
}

TEST(ParticleFile, PropertiesComeFromAttrChildrenToo)
{
    // An Attr child names the property in its id and carries the value as its text. The two spaces
    // in "1  2" count as one separator, so no empty entry appears between the numbers.
    const auto model = ReadElement<CModelData>("<Model name=\"m\"><Attr id=\"param_Size\">1  2</Attr>"
                                               "<Attr id=\"param_TextureIndex\">0 3</Attr>"
                                               "<Attr id=\"enableFlag\">17</Attr></Model>");
    EXPECT_EQ(model.param_Size, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(model.param_TextureIndex, (std::vector<Zell::s32>{0, 3}));
    EXPECT_EQ(model.enableFlag, 17);
    // With the same property given both ways, the attribute wins and the child's 9;9 is ignored.
    // Points are separated by runs of spaces, and the two numbers of a point by a semicolon.
    const auto interpolator = ReadElement<CInterpolatorData>(
        "<Interpolator graph=\"  0;0.2   0.3;1 1;0 \"><Attr id=\"graph\">9;9</Attr></Interpolator>");
    EXPECT_EQ(interpolator.graph, (std::vector<Zell::Vec2f>{{0.0f, 0.2f}, {0.3f, 1.0f}, {1.0f, 0.0f}}));
}

TEST(ParticleFile, EnumerationTextsGiveTheirNumbers)
{
    // The element field holds the element name and the attribute name, separated by a space. A
    // null text means that the attribute is left out, while an empty text writes it with an empty
    // value.
    struct TCase
    {
        const char* element;
        std::function<Zell::s32(const std::string&)> read;
        const char* text;
        Zell::s32 expected;
    };
    // Each lambda picks one enumeration field, so that one table can cover several record types.
    const auto zone = [](const std::string& xml) { return ReadElement<CZoneData>(xml).zonetype; };
    const auto emitter = [](const std::string& xml) { return ReadElement<CEmitterData>(xml).emitterType; };
    const auto modifier = [](const std::string& xml) { return ReadElement<CModifierData>(xml).type; };
    const auto renderer = [](const std::string& xml) { return ReadElement<CRendererData>(xml).type; };
    const auto blending = [](const std::string& xml) { return ReadElement<CRendererData>(xml).blending; };
    const auto attached = [](const std::string& xml) { return ReadElement<CInterpolatorData>(xml).attachedTo; };
    const auto source = [](const std::string& xml) { return ReadElement<CInterpolatorData>(xml).dataSource; };
    // The numbers are fixed by this table, so reordering an enumeration breaks it. Matching is
    // case-sensitive, and a text that is not known gives the same number as a missing attribute:
    // "Sphere" reads as 3, the number of point, and "quad" as 4, the number of irrQuad. "sin" is
    // not the data source's text either, which is "sine", and so gives 0.
    const TCase cases[] = {
        {"Zone zonetype", zone, "aabox", 0},
        {"Zone zonetype", zone, "line", 1},
        {"Zone zonetype", zone, "plane", 2},
        {"Zone zonetype", zone, "point", 3},
        {"Zone zonetype", zone, "ring", 4},
        {"Zone zonetype", zone, "sphere", 5},
        {"Zone zonetype", zone, "Sphere", 3},
        {"Zone zonetype", zone, "", 3},
        {"Zone zonetype", zone, nullptr, 3},
        {"Emitter emitterType", emitter, "normal", 0},
        {"Emitter emitterType", emitter, "random", 1},
        {"Emitter emitterType", emitter, "spheric", 2},
        {"Emitter emitterType", emitter, "static", 3},
        {"Emitter emitterType", emitter, "straight", 4},
        {"Emitter emitterType", emitter, "Straight", 0},
        {"Modifier type", modifier, "collision", 0},
        {"Modifier type", modifier, "destroyer", 1},
        {"Modifier type", modifier, "linearForce", 2},
        {"Modifier type", modifier, "group", 3},
        {"Modifier type", modifier, "obstacle", 4},
        {"Modifier type", modifier, "pointMass", 5},
        {"Modifier type", modifier, "rotator", 6},
        {"Modifier type", modifier, "vortex", 7},
        {"Modifier type", modifier, nullptr, 1},
        {"Modifier type", modifier, "unknown", 1},
        {"Renderer type", renderer, "glQuad", 0},
        {"Renderer type", renderer, "irrQuad", 4},
        {"Renderer type", renderer, "sfmlPoint", 10},
        {"Renderer type", renderer, "quad", 4},
        {"Renderer blending", blending, "alpha", 2},
        {"Renderer blending", blending, "Add", 0},
        {"Interpolator attachedTo", attached, "red", 1},
        {"Interpolator attachedTo", attached, "textureIndex", 8},
        {"Interpolator attachedTo", attached, "custom2", 12},
        {"Interpolator attachedTo", attached, "vel", 15},
        {"Interpolator dataSource", source, "polynomial", 2},
        {"Interpolator dataSource", source, "sin", 0},
    };
    for (const TCase& c : cases)
    {
        const std::string element(c.element);
        const std::size_t space = element.find(' ');
        std::string xml = "<" + element.substr(0, space);
        // Turns "Zone zonetype" with the text ring into <Zone zonetype="ring"/>, and with a null
        // text into <Zone/>. The check has to come first, because appending a null pointer to a
        // string is undefined.
        if (c.text != nullptr)
            xml += " " + element.substr(space + 1) + "=\"" + c.text + "\"";
        xml += "/>";
        EXPECT_EQ(c.read(xml), c.expected) << xml;
    }
}

TEST(ParticleFile, ValueKindsOfTheParticleRecords)
{
    struct TCase
    {
        const char* text;
        Zell::s32 width;
        Zell::s32 height;
    };
    // Leading semicolons are skipped, so ";5" gives a width of 5, and a missing second number is
    // 0. Numbers after the second are ignored. Only a size of 0;0 is replaced by 1024;768; "0;7"
    // stays as it is. The replacement belongs to CPreviewPreferences, since the Generated record
    // in the round trip writes 0;0 for a missing size.
    const TCase windows[] = {
        {"800", 800, 0}, {";5", 5, 0},       {"640;480", 640, 480}, {"1;2 3;4", 1, 2},
        {"", 1024, 768}, {"0;0", 1024, 768}, {"0;7", 0, 7},         {";;", 1024, 768},
    };
    for (const TCase& c : windows)
    {
        const auto preview = ReadElement<CPreviewPreferences>(std::string("<Preview window_size=\"") + c.text + "\"/>");
        EXPECT_EQ(preview.window_size, Zell::Vec2i(c.width, c.height)) << c.text;
    }
    // An entry that is not a number still takes its place in the list as 0, so " 0.5 x 3e-1 "
    // gives three values and not two. Spaces at either end add none. A list that the element does
    // not mention stays empty.
    const auto model = ReadElement<CModelData>(
        "<Model param_Size=\"1  2\" param_Red=\" 0.5 x 3e-1 \" param_TextureIndex=\"0 3\" lifeTimeMinMax=\";4;5\"/>");
    EXPECT_EQ(model.param_Size, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(model.param_Red, (std::vector<float>{0.5f, 0.0f, 0.3f}));
    EXPECT_EQ(model.param_TextureIndex, (std::vector<Zell::s32>{0, 3}));
    EXPECT_TRUE(model.param_Blue.empty());
    EXPECT_EQ(model.lifeTimeMinMax, Zell::Vec2f(4.0f, 5.0f));
}

TEST(ParticleFile, WritingAnEnumerationNumberWithoutTextFails)
{
    // The write is wrapped in a function so that it runs inside the try block below and not while
    // the table is built.
    struct TCase
    {
        std::function<void()> write;
        const char* message;
    };
    // Each case changes one field to a number that has no text, and leaves the others at their
    // defaults, so that the message can name only that field. Most numbers lie just past the end
    // of the range, such as 5 for emitterType, whose texts end at 4; zonetype tries the negative
    // side.
    const TCase cases[] = {
        {[]
         {
             Generated::MEmitter e;
             e.emitterType = 5;
             Written(e);
         },
         "Bad value for '_EmitterType'"},
        {[]
         {
             Generated::MZone z;
             z.zonetype = -1;
             Written(z);
         },
         "Bad value for '_ZoneType'"},
        {[]
         {
             Generated::MRenderer r;
             r.type = 11;
             Written(r);
         },
         "Bad value for '_RendererType'"},
        {[]
         {
             Generated::MRenderer r;
             r.blending = 3;
             Written(r);
         },
         "Bad value for '_BlendingMode'"},
        {[]
         {
             Generated::MModifier m;
             m.type = 8;
             Written(m);
         },
         "Bad value for '_Type'"},
        {[]
         {
             Generated::MModifier m;
             m.linearForce_FactorType = 3;
             Written(m);
         },
         "Bad value for '_LinearForce_FactorType'"},
        {[]
         {
             Generated::MModifier m;
             m.linearForce_FactorParam = 16;
             Written(m);
         },
         "Bad value for '_LinearForce_FactorParam'"},
        {[]
         {
             Generated::MInterpolator i;
             i.dataSource = 3;
             Written(i);
         },
         "Bad value for '_DataSource'"},
        {[]
         {
             Generated::MInterpolator i;
             i.ipl_type = 1;
             Written(i);
         },
         "Bad value for '_InterpolationType'"},
        {[]
         {
             Generated::MInterpolator i;
             i.attachedTo = 99;
             Written(i);
         },
         "Bad value for '_AttachedTo'"},
    };
    for (const TCase& c : cases)
    {
        try
        {
            c.write();
            // Reached only when the write did not throw. An exception of another type is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << "no error for " << c.message;
        }
        catch (const XXmlError& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ParticleFile, OnlyASystemRootHoldsGroups)
{
    // Under another root neither the groups nor the preview are read, so the preview keeps its
    // constructed values: the camera_fov of 30 is ignored, and the window size stays 0;0 instead
    // of becoming 1024;768.
    const auto other = Load("<Particles><Group name=\"g\"/><Preview camera_fov=\"30\"/></Particles>");
    EXPECT_TRUE(other->GetGroups().empty());
    EXPECT_EQ(other->GetPreview().camera_fov, 90.0f);
    EXPECT_EQ(other->GetPreview().camera_zlimits, Zell::Vec2f(0.05f, 1000.0f));
    EXPECT_TRUE(other->GetPreview().ortho);
    EXPECT_EQ(other->GetPreview().window_size, Zell::Vec2i(0, 0));

    // A System without a Preview gives the values of an element without attributes, not the
    // constructed ones: the window size becomes 1024;768 and camera_zlimits drops from 0.05;1000
    // to 0;0, while camera_fov stays at 90.
    const auto bare = Load("<System><Group name=\"g\"/></System>");
    EXPECT_EQ(bare->GetGroups().size(), 1u);
    EXPECT_EQ(bare->GetPreview().window_size, Zell::Vec2i(1024, 768));
    EXPECT_EQ(bare->GetPreview().camera_fov, 90.0f);
    EXPECT_EQ(bare->GetPreview().camera_zlimits, Zell::Vec2f(0.0f, 0.0f));

    // Of several Preview elements the first counts, unlike groups and their parts, where the last
    // of a name wins.
    const auto preview = Load("<System><Preview camera_fov=\"30\"/><Preview camera_fov=\"60\"/></System>");
    EXPECT_EQ(preview->GetPreview().camera_fov, 30.0f);
}

TEST(ParticleFile, GroupsAndPartsAreKeptByNameWithTheLastOfAName)
{
    const auto loader = Load(R"(<System>
        <Group name="b" capacity="10">
            <Emitter name="a" flow="1"/><Zone name="z"/><Emitter name="a" flow="2"/><Other name="x"/>
            <Modifier name="m"/><Interpolator name="i"/><Renderer name="r"/><Model name="M"/>
        </Group>
        <Group name="B"/>
        <Group name="b" capacity="20"><Emitter name="c"/><Emitter name="B"/><Emitter name=""/></Group>
    </System>)");
    // Three groups give two entries, since "b" occurs twice while "B" is a name of its own. The
    // assertion stops the test here, because the next line uses the found group without checking
    // for null.
    ASSERT_EQ(loader->GetGroups().size(), 2u);
    EXPECT_EQ(loader->FindGroupData("")->name, "B") << "byte order: upper case first";
    const CGroupData* group = loader->FindGroupData("b");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->capacity, 20);
    EXPECT_EQ(group->FindEmitter("a"), nullptr) << "the later group replaced the earlier";
    // The three are c, B and the emitter with the empty name, all from the second "b". Nothing is
    // merged from the first one, whose emitters named a are gone.
    EXPECT_EQ(group->GetEmitters().size(), 3u);
    EXPECT_EQ(group->FindEmitter("")->name, "") << "an empty name gives the first in name order";
    EXPECT_NE(group->FindEmitter("B"), nullptr);
    EXPECT_EQ(group->FindEmitter("b"), nullptr);
    EXPECT_EQ(loader->FindGroupData("missing"), nullptr);
    EXPECT_EQ(loader->FindGroupData("B")->capacity, 2100);

    // The same rule inside one group: the second emitter "a" replaces the first, so its flow is 2.
    // The element Other, which is no known part, does not keep the parts after it from being read.
    const auto first = Load(R"(<System><Group name="g">
        <Emitter name="a" flow="1"/><Zone name="z"/><Emitter name="a" flow="2"/><Other name="x"/>
        <Modifier name="m"/><Interpolator name="i"/><Renderer name="r"/><Model name="M"/></Group></System>)");
    const CGroupData* parts = first->FindGroupData("g");
    EXPECT_EQ(parts->FindEmitter("a")->flow, 2.0f);
    EXPECT_NE(parts->FindZone("z"), nullptr);
    EXPECT_NE(parts->FindModifier(""), nullptr);
    EXPECT_NE(parts->FindInterpolator("i"), nullptr);
    EXPECT_NE(parts->FindRenderer(""), nullptr);
    EXPECT_NE(parts->FindModel("M"), nullptr);
    EXPECT_EQ(parts->FindModel("m"), nullptr);
}

TEST(ParticleFile, DamagedTextsGiveWhatWasParsed)
{
    const std::string whole = R"(<System><Group name="a"><Emitter name="e" flow="3"/></Group><Group name="b">)"
                              R"(<Emitter name="f"/></Group></System>)";
    // Cut at every length: never more than the whole, never a crash.
    for (std::size_t length = 0; length <= whole.size(); ++length)
    {
        const auto loader = Load(whole.substr(0, length));
        EXPECT_LE(loader->GetGroups().size(), 2u) << length;
    }
    // The cut leaves "<Gr" of the second group's tag. Group a was complete by then and is kept
    // although the document as a whole does not parse.
    EXPECT_EQ(Load(whole.substr(0, whole.find("<Group name=\"b\">") + 3))->GetGroups().size(), 1u);
    EXPECT_EQ(Load(whole)->GetGroups().size(), 2u);
    EXPECT_TRUE(Load("")->GetGroups().empty());
    const char withNul[] = "<System>\0<Group name=\"a\"/></System>";
    // The length is passed explicitly, because a string built from the array alone would end at
    // the embedded zero byte; minus one drops the terminator. The bound accepts both stopping at
    // the zero byte and reading past it.
    EXPECT_LE(Load(std::string(withNul, sizeof withNul - 1))->GetGroups().size(), 1u);
}
