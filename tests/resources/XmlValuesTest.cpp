/*
 * Checks reading and writing typed properties of an XML element. A property may be an attribute or
 * a child element Attr with a matching id, and the lookup tests settle which one wins. The typed
 * readers then show when the caller's default applies: for most types only if the property is
 * missing, for enumerations also if its text is unknown. Writers are checked by listing the
 * attributes they appended.
 */
#include "resources/XmlValues.h"

#include "resources/XXmlError.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace Zell;

namespace
{
// One parsed element for a test.
class Element
{
  public:
    // A parse failure is reported but does not stop the test, so later checks may fail as a
    // consequence.
    explicit Element(const char* xml)
    {
        const pugi::xml_parse_result result = m_Document.load_string(xml);
        EXPECT_TRUE(result) << result.description();
    }
    // The returned node is a handle into m_Document, so it must not be used after the Element is
    // gone.
    pugi::xml_node operator*() const { return m_Document.document_element(); }

  private:
    pugi::xml_document m_Document;
};

// Every attribute is followed by a space, the last one too, so expected texts end with a space.
std::string Attributes(const pugi::xml_node& node)
{
    std::ostringstream text;
    for (const pugi::xml_attribute& attribute : node.attributes())
        text << attribute.name() << "=" << attribute.value() << " ";
    return text.str();
}

} // namespace

TEST(XmlValues, PropertyLookup)
{
    const Element e(R"(<W a="1" empty="" b="attribute">
        <Attr id="b">child</Attr>
        <Attr id="c"><![CDATA[2.5]]></Attr>
        <Attr id="d"><X/>text</Attr>
        <Attr id="e"/>
        <Attr id="c">second</Attr>
        <Attr id="Cap">upper</Attr>
    </W>)");
    std::string text = "unchanged";
    EXPECT_TRUE(GetAttributeText(*e, "empty", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(GetAttributeText(*e, "c", text));
    // The miss left the text alone; it is still the empty value read from "empty".
    EXPECT_EQ(text, "");
    // Two children have the id c, and the first one wins. Its CDATA content counts as text.
    EXPECT_TRUE(FindAttrElementText(*e, "c", text));
    EXPECT_EQ(text, "2.5");
    // Only the first child node is read. Here that is the element X, which has no value, so the
    // text behind it is ignored.
    EXPECT_TRUE(FindAttrElementText(*e, "d", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(FindAttrElementText(*e, "cap", text));

    // b exists in both forms, and the attribute takes precedence over the child element.
    EXPECT_EQ(XmlReadText(*e, "b", "x"), "attribute");
    EXPECT_EQ(XmlReadText(*e, "c", "x"), "2.5");
    EXPECT_EQ(XmlReadText(*e, "e", "x"), "");
    EXPECT_EQ(XmlReadText(*e, "missing", "x"), "x");
    EXPECT_TRUE(HasXmlValue(*e, "a"));
    EXPECT_TRUE(HasXmlValue(*e, "c"));
    // A property that is present but empty has no value in this sense, although XmlReadText still
    // returns its empty text instead of the default.
    EXPECT_FALSE(HasXmlValue(*e, "empty"));
    EXPECT_FALSE(HasXmlValue(*e, "e"));
    EXPECT_FALSE(HasXmlValue(*e, "missing"));
}

TEST(XmlValues, AFoundPropertyNeverFallsBackToTheDefault)
{
    // The attributes are empty or unreadable on purpose: each is converted as it stands, so an
    // empty n gives 0 even with the default -1.
    const Element e(R"(<W vis="" n="" f="x" c="" g="zz"><Attr id="speed"><![CDATA[2.5]]></Attr></W>)");
    EXPECT_FALSE(XmlReadBool(*e, "vis", true));
    EXPECT_TRUE(XmlReadBool(*e, "missing", true));
    EXPECT_EQ(XmlReadInt(*e, "n", -1), 0);
    EXPECT_EQ(XmlReadInt(*e, "missing", -1), -1);
    EXPECT_EQ(XmlReadLong(*e, "n", 5), 0);
    EXPECT_EQ(XmlReadFloat(*e, "f", 1.0f), 0.0f);
    EXPECT_EQ(XmlReadFloat(*e, "speed", 1.0f), 2.5f);
    EXPECT_EQ(XmlReadColor(*e, "c", TColor_t(1, 2, 3, 4)), TColor_t(0, 0, 0, 0));
    EXPECT_EQ(XmlReadColor(*e, "missing", TColor_t(1, 2, 3, 4)), TColor_t(1, 2, 3, 4));
    EXPECT_EQ(XmlReadVec2(*e, "missing", Vec2f(1, 1)), Vec2f(1, 1));
    EXPECT_EQ(XmlReadVec2(*e, "n", Vec2f(1, 1)), Vec2f(0, 0));
    EXPECT_EQ(XmlReadAngle(*e, "missing", TAngle(1.0f)), TAngle(1.0f));
    // Text that is no GUID gives the null GUID and not the default, because the property was
    // found.
    EXPECT_TRUE(XmlReadGuid(*e, "g", TSceneGuid(1, 2, 3, 4)).IsNull());
    EXPECT_EQ(XmlReadGuid(*e, "missing", TSceneGuid(1, 2, 3, 4)), TSceneGuid(1, 2, 3, 4));
}

TEST(XmlValues, ContainersKeepTheirContentWhenThePropertyIsMissing)
{
    const Element e(R"(<W area="1;2 3;4" none="" tags="a b"/>)");
    TPoints points{{9, 9}};
    XmlReadPoints(*e, "missing", points);
    EXPECT_EQ(points, (TPoints{{9, 9}}));
    // An empty property clears the points, while the same property leaves the tags below
    // unchanged.
    XmlReadPoints(*e, "none", points);
    EXPECT_TRUE(points.empty());
    XmlReadPoints(*e, "area", points);
    EXPECT_EQ(points.size(), 2u);

    TTags tags{"old"};
    XmlReadTags(*e, "none", tags);
    XmlReadTags(*e, "missing", tags);
    EXPECT_EQ(tags, TTags{"old"});
    XmlReadTags(*e, "tags", tags);
    EXPECT_EQ(tags, (TTags{"a", "b"}));
}

TEST(XmlValues, WritersAppendTheirTexts)
{
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("N");
    XmlWriteString("s", node, "text");
    XmlWriteBool("b", node, true);
    XmlWriteInt("i", node, -3);
    XmlWriteLong("l", node, 7);
    XmlWriteFloat("f", node, 0.75f);
    XmlWriteAngle("a", node, TextToAngle("90"));
    XmlWriteGuid("g", node, TSceneGuid::FromString("d662dce9-6608-443b-83bc-b79330053b54"));
    XmlWriteVec2("v", node, Vec2f(1, 2.5f));
    XmlWriteIntPair("p", node, Vec2i(3, 4));
    XmlWriteVec3("v3", node, Vec3f(1, 2, 3));
    XmlWriteColor("c", node, TColor_t(1, 2, 3, 4));
    XmlWritePoints("pts", node, {{1, 2}, {3, 4}});
    XmlWriteTags("t", node, {"y", "x"});
    // An empty set of tags writes no attribute, so "empty" is absent from the expected text.
    XmlWriteTags("empty", node, {});
    // Writing a name again appends a second attribute and leaves the first s in place.
    XmlWriteString("s", node, "again");
    EXPECT_EQ(Attributes(node), "s=text b=True i=-3 l=7 f=0.75 a=90 g=d662dce9-6608-443b-83bc-b79330053b54 v=1;2.5 "
                                "p=3;4 v3=1;2;3 c=1;2;3;4 pts=1;2 3;4 t=x y s=again ");
}

TEST(XmlValues, Enumerations)
{
    static constexpr const char* const texts[] = {"none", "comics", "mg"};
    // A value is the index of its text, so "mg" stands for 2; the name SceneType appears in error
    // messages.
    const TEnumTexts values{"SceneType", texts, 3};
    const Element e(R"(<S a="mg" b="MG" c="" d="comics"><Attr id="e">comics</Attr></S>)");
    EXPECT_EQ(XmlReadEnum(*e, "a", values, 1), 2);
    // Case matters, so "MG" matches nothing. Unlike the other readers, this one returns the
    // default for unknown or empty text.
    EXPECT_EQ(XmlReadEnum(*e, "b", values, 1), 1);
    EXPECT_EQ(XmlReadEnum(*e, "c", values, 1), 1);
    EXPECT_EQ(XmlReadEnum(*e, "missing", values, 1), 1);
    EXPECT_EQ(XmlReadEnum(*e, "e", values, 0), 1);
    EXPECT_EQ(XmlReadRequiredEnum(*e, "d", values), 1);

    // Turns the thrown error into its text for comparison; "no error" shows that nothing was
    // thrown.
    const auto message = [&](const char* name)
    {
        try
        {
            XmlReadRequiredEnum(*e, name, values);
        }
        catch (const XXmlError& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("missing"), "Missing required attribute 'missing' for property 'SceneType'");
    // For a required enumeration an empty attribute counts as missing, while an unknown text is
    // reported as a bad value.
    EXPECT_EQ(message("c"), "Missing required attribute 'c' for property 'SceneType'");
    EXPECT_EQ(message("b"), "Bad value 'MG' for property 'SceneType'");

    pugi::xml_document document;
    pugi::xml_node node = document.append_child("N");
    XmlWriteEnum("scenetype", node, values, 2);
    EXPECT_EQ(Attributes(node), "scenetype=mg ");
    // With three texts the valid indices are 0 to 2, so 3 and -1 lie just outside either end.
    for (s32 bad : {3, -1})
    {
        try
        {
            XmlWriteEnum("scenetype", node, values, bad);
            // Reached only if the writer accepted the bad index without throwing.
            ADD_FAILURE() << bad;
        }
        catch (const XXmlError& error)
        {
            EXPECT_STREQ(error.what(), "Bad value for 'SceneType'");
        }
    }
}
