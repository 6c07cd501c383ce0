/*
 * Checks that an XML file is read alike whatever its Unicode encoding, and which failures reach
 * the log. The fixture gives the application a pack over the temporary folder; a test writes its
 * files there and then opens them by name through CXmlReader. Malformed content is logged with the
 * reader's own wording, whereas an absent file, empty content or an unexpected root only gives an
 * empty root node.
 */
#include "ResourceTestFixture.h"
#include "resources/CFileSystemResourcePack.h"
#include "resources/CXmlReader.h"
#include "resources/FileHelpers.h"
#include "resources/XXmlError.h"

#include <sstream>

using namespace Zell;
using namespace ZellTest;

namespace
{
const std::string UTF8_BOM = "\xEF\xBB\xBF";
// The text mixes characters of two, three and four UTF-8 bytes; the four-byte one needs a
// surrogate pair in UTF-16.
const std::string TEXT = "<?xml version=\"1.0\"?>\n<Strings>\n\t<String id=\"hall\" text=\"\xE5\xBB\x8A\xE4\xB8\x8B "
                         "\xF0\x9F\x8E\xA9 &amp; caf\xC3\xA9\"/>\n\t<String id=\"b\">two</String>\n</Strings>\n";

// Puts the byte order mark FF FE first, then each unit with its low byte ahead: "<" becomes 3C 00.
// Utf8ToWide has to deliver 16-bit units, since only two bytes of each are kept.
std::string ToUtf16Le(const std::string& utf8Text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : OS::Utf8ToWide(utf8Text))
    {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Prints the parsed tree, so that documents from differently encoded files can be compared whole.
std::string Serialise(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out);
    return out.str();
}

class XmlReaderTest : public ResourceTest
{
  protected:
    // CXmlReader is given only a file name, so the application's pack must be in place before a
    // reader is made.
    void SetUp() override { app.resourcePack = std::make_unique<Internal::CFileSystemResourcePack>(data.Path()); }
};
} // namespace

TEST_F(XmlReaderTest, ByteOrderMarksAndUtf16ParseLikePlainUtf8)
{
    WriteData("plain.xml", TEXT);
    WriteData("bom.xml", UTF8_BOM + TEXT);
    WriteData("wide.xml", ToUtf16Le(TEXT));

    const CXmlReader plain("plain.xml", "Strings");
    ASSERT_TRUE(plain.GetRoot());
    EXPECT_STREQ(plain.GetRoot().child("String").attribute("text").value(),
                 "\xE5\xBB\x8A\xE4\xB8\x8B \xF0\x9F\x8E\xA9 & caf\xC3\xA9");
    for (const char* name : {"bom.xml", "wide.xml"})
    {
        const CXmlReader other(name, "Strings");
        EXPECT_EQ(Serialise(other.GetDocument()), Serialise(plain.GetDocument())) << name;
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(XmlReaderTest, BadFilesAreLoggedWithTheReadersOwnTexts)
{
    WriteData("mismatch.xml", "<Scene><Widget></Scene>");
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. Bytes 00 D8 form the unit D800, the first half of a surrogate pair, but "/" follows
    // instead of the second half.
    WriteData("surrogate.xml", std::string("\xFF\xFE<\0a\0\x00\xD8/\0>\0", 12));
    WriteData("attribute.xml", "<Scene a=1/>");

    const CXmlReader mismatch("mismatch.xml", "Scene");
    // What the parser built before it stopped stays readable.
    EXPECT_TRUE(mismatch.GetRoot());
    const CXmlReader surrogate("surrogate.xml", "a");
    EXPECT_FALSE(surrogate.GetRoot());
    const CXmlReader attribute("attribute.xml", "Scene");
    // The lines stand in the order in which the readers were constructed.
    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{"XML Error for mismatch.xml -- Start-end tags mismatch",
                                        "XML Error for surrogate.xml -- Invalid UTF-16",
                                        "XML Error for attribute.xml -- Error parsing element attribute"}));
}

TEST_F(XmlReaderTest, EmptyMissingAndOtherRootsGiveAnEmptyRootSilently)
{
    WriteData("empty.xml", "");
    WriteData("declaration.xml", "<?xml version=\"1.0\"?>\n");
    WriteData("other.xml", "<Other/>");
    // missing.xml is deliberately not written: an absent file must be as silent as one with
    // another root element.
    for (const char* name : {"empty.xml", "declaration.xml", "other.xml", "missing.xml"})
        EXPECT_FALSE(CXmlReader(name, "Scene").GetRoot()) << name;
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(XmlReaderTest, StatusTextsAndThrowError)
{
    EXPECT_STREQ(CXmlReader::GetStatusText(pugi::status_ok), "No error");
    EXPECT_STREQ(CXmlReader::GetStatusText(pugi::status_internal_error), "Internal error occured");
    EXPECT_STREQ(CXmlReader::GetStatusText(pugi::status_end_element_mismatch), "Start-end tags mismatch");
    // A parser status without a text of its own falls back to "Unknown error".
    EXPECT_STREQ(CXmlReader::GetStatusText(pugi::status_no_document_element), "Unknown error");

    WriteData("a.xml", "<a/>");
    CXmlReader reader("a.xml", "a");
    EXPECT_THROW(reader.ThrowError("bad"), XXmlError);
}
