#include "resources/CFieldIndex.h"
#include "resources/XmlValues.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace Zell;

// Every record reads its fields through the index: for each name it must give exactly the text that
// FindXmlValue finds, attributes before "Attr" children and the first of each name winning.
TEST(FieldIndex, GathersWhatFindXmlValueFinds)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<W a="1" empty="" b="attribute" a="second">
        <Attr id="b">child</Attr>
        <Attr id="c"><![CDATA[2.5]]></Attr>
        <Attr id="d"><X/>text</Attr>
        <Attr id="e"/>
        <Attr>no id</Attr>
        <Attr id="c">second</Attr>
        <Attr id="Cap">upper</Attr>
        <attr id="f">lower-case element</attr>
    </W>)"));
    const pugi::xml_node element = document.document_element();

    // More names than slots of the smallest table, so that probing runs past collisions.
    static const char* const names[] = {"a",   "b",  "c",     "d",    "e",     "f",   "cap",     "empty",  "missing",
                                        "uid", "xy", "pivot", "size", "scale", "img", "rollimg", "s_click"};
    const CFieldIndex index(names, std::size(names));
    const char* texts[std::size(names)];
    index.Gather(element, texts);
    for (std::size_t i = 0; i < std::size(names); ++i)
    {
        SCOPED_TRACE(names[i]);
        const char* expected = FindXmlValue(element, names[i]);
        if (expected == nullptr)
            EXPECT_EQ(texts[i], nullptr);
        else
            EXPECT_EQ(std::string(texts[i] != nullptr ? texts[i] : "(null)"), expected);
    }
    EXPECT_EQ(index.Find("scale"), 13u);
    EXPECT_EQ(index.Find("b"), 1u);
    EXPECT_EQ(index.Find("Scale"), index.GetCount());
    EXPECT_EQ(index.Find(""), index.GetCount());
}

TEST(FieldIndex, RefusesARepeatedName)
{
    static const char* const names[] = {"uid", "xy", "uid"};
    EXPECT_THROW(CFieldIndex(names, std::size(names)), std::logic_error);
}
