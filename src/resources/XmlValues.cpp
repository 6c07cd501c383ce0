/*
 * Looks up named properties of an XML element, converts their texts to typed values, and appends
 * values to a node as attributes. A read goes through FindXmlValue, which takes an attribute of
 * the element first and an Attr child with that id second, and then through a TextTo function from
 * TextConversions. A null text means the property is missing, which is when defaults apply; an
 * empty text counts as present. Writes produce plain attributes, never Attr children, and the
 * functions keep no state between calls.
 */
#include "resources/XmlValues.h"

#include "resources/XXmlError.h"

#include <cstring>

namespace Zell
{
namespace
{
// strcmp behind a first-byte test: most names differ at once.
bool SameName(const char* a, const char* b)
{
    // Both pointers must be non-null; two empty names are equal, since their terminating NULs
    // match.
    return a[0] == b[0] && std::strcmp(a, b) == 0;
}

const char* AttrElementText(const pugi::xml_node& element, const char* name)
{
    // Only direct children are searched and the first match wins. An Attr without an id reads as
    // id "", so it can't match a real name.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (IsAttrElement(child) && SameName(child.attribute("id").value(), name))
            return GetAttrElementValue(child);
    return nullptr;
}

void AppendAttribute(const char* name, pugi::xml_node node, const std::string& text)
{
    // set_value copies the text into the document, so callers may pass temporaries. Nothing looks
    // for an existing attribute: writing a name twice leaves two, and FindXmlValue returns the
    // first.
    node.append_attribute(name).set_value(text.c_str());
}

// The position of the text among the enumeration's texts; -1 when it is none of them.
s32 EnumNumber(const char* text, const TEnumTexts& values)
{
    // The match is exact, including case. If a text is listed twice, the lower number is returned.
    for (std::size_t i = 0; i < values.count; ++i)
        if (std::strcmp(text, values.texts[i]) == 0)
            return static_cast<s32>(i);
    return -1;
}

// The default replaces a missing property only. With a default of 5, count="" still goes to the
// converter and TextToInt makes it 0.
template <typename T, typename Convert>
T ReadConverted(const pugi::xml_node& element, const char* name, const T& defaultValue, Convert convert)
{
    const char* text = FindXmlValue(element, name);
    return text != nullptr ? convert(text) : defaultValue;
}
} // namespace

bool IsAttrElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element && SameName(node.name(), "Attr");
}

const char* GetAttrElementValue(const pugi::xml_node& attr)
{
    // Only the first child counts. An Attr with no children has a null first child, whose type is
    // neither text kind, so the result is "" and not null.
    const pugi::xml_node first = attr.first_child();
    const pugi::xml_node_type type = first.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata ? first.value() : "";
}

// The attribute wins even when it is empty: with uid="" on the element, an Attr child holding a
// uid is not reached. The pointer belongs to the document and must not outlive it or a change to
// that value.
const char* FindXmlValue(const pugi::xml_node& element, const char* name)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        if (SameName(attribute.name(), name))
            return attribute.value();
    return AttrElementText(element, name);
}

// Attr children are not consulted here. The text is overwritten with "" when the attribute is
// missing, so only the result tells missing from empty.
bool GetAttributeText(const pugi::xml_node& element, const char* name, std::string& text)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    text = attribute.value();
    return static_cast<bool>(attribute);
}

bool FindAttrElementText(const pugi::xml_node& element, const char* name, std::string& text)
{
    const char* found = AttrElementText(element, name);
    text = found != nullptr ? found : "";
    return found != nullptr;
}

std::string XmlReadText(const pugi::xml_node& element, const char* name, const std::string& defaultText)
{
    const char* text = FindXmlValue(element, name);
    return text != nullptr ? std::string(text) : defaultText;
}

// False covers both missing and empty, so it does not imply that a reader would return its
// default.
bool HasXmlValue(const pugi::xml_node& element, const char* name)
{
    const char* text = FindXmlValue(element, name);
    return text != nullptr && *text != '\0';
}

std::string XmlReadString(const pugi::xml_node& element, const char* name, const std::string& defaultValue)
{
    return XmlReadText(element, name, defaultValue);
}

bool XmlReadBool(const pugi::xml_node& element, const char* name, bool defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToBool);
}

s32 XmlReadInt(const pugi::xml_node& element, const char* name, s32 defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToInt);
}

s32 XmlReadLong(const pugi::xml_node& element, const char* name, s32 defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToLong);
}

f32 XmlReadFloat(const pugi::xml_node& element, const char* name, f32 defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToFloat);
}

// The text is in degrees, but the default is already a TAngle and is returned without conversion.
TAngle XmlReadAngle(const pugi::xml_node& element, const char* name, const TAngle& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToAngle);
}

// An empty leading part keeps its place: ";5" gives (0, 5), whereas XmlReadPair drops it and gives
// (5, 0).
Vec2f XmlReadVec2(const pugi::xml_node& element, const char* name, const Vec2f& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToVec2);
}

Vec2i XmlReadIntPair(const pugi::xml_node& element, const char* name, const Vec2i& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToIntPair);
}

Vec3f XmlReadVec3(const pugi::xml_node& element, const char* name, const Vec3f& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToVec3);
}

Vec2f XmlReadPair(const pugi::xml_node& element, const char* name, const Vec2f& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToPair);
}

TColor_t XmlReadColor(const pugi::xml_node& element, const char* name, const TColor_t& defaultValue)
{
    return ReadConverted(element, name, defaultValue, TextToColor);
}

// A missing property keeps the points already there, while an empty text clears them. XmlReadTags
// keeps the old set in both cases.
void XmlReadPoints(const pugi::xml_node& element, const char* name, TPoints& points)
{
    if (const char* text = FindXmlValue(element, name))
        TextToPoints(text, points);
}

void XmlReadTags(const pugi::xml_node& element, const char* name, TTags& tags)
{
    if (const char* text = FindXmlValue(element, name))
        TextToTags(text, tags);
}

void XmlWriteString(const char* name, pugi::xml_node node, const std::string& value)
{
    AppendAttribute(name, node, value);
}

void XmlWriteBool(const char* name, pugi::xml_node node, bool value)
{
    AppendAttribute(name, node, BoolToText(value));
}

void XmlWriteInt(const char* name, pugi::xml_node node, s32 value)
{
    AppendAttribute(name, node, IntToText(value));
}

void XmlWriteLong(const char* name, pugi::xml_node node, s32 value)
{
    AppendAttribute(name, node, LongToText(value));
}

// Six significant digits are kept, so 1234567 is written as 1.23457e+06 and reads back as 1234570.
void XmlWriteFloat(const char* name, pugi::xml_node node, f32 value)
{
    AppendAttribute(name, node, FloatToText(value));
}

void XmlWriteAngle(const char* name, pugi::xml_node node, const TAngle& value)
{
    AppendAttribute(name, node, AngleToText(value));
}

void XmlWriteVec2(const char* name, pugi::xml_node node, const Vec2f& value)
{
    AppendAttribute(name, node, Vec2ToText(value));
}

void XmlWriteIntPair(const char* name, pugi::xml_node node, const Vec2i& value)
{
    AppendAttribute(name, node, IntPairToText(value));
}

void XmlWriteVec3(const char* name, pugi::xml_node node, const Vec3f& value)
{
    AppendAttribute(name, node, Vec3ToText(value));
}

void XmlWritePair(const char* name, pugi::xml_node node, const Vec2f& value)
{
    AppendAttribute(name, node, PairToText(value));
}

void XmlWriteColor(const char* name, pugi::xml_node node, const TColor_t& value)
{
    AppendAttribute(name, node, ColorToText(value));
}

void XmlWritePoints(const char* name, pugi::xml_node node, const TPoints& value)
{
    AppendAttribute(name, node, PointsToText(value));
}

void XmlWriteTags(const char* name, pugi::xml_node node, const TTags& value)
{
    // An empty set adds no attribute even when called directly, unlike XmlWriteString and
    // XmlWritePoints, which write an empty one and leave skipping to the caller.
    if (!value.empty())
        AppendAttribute(name, node, TagsToText(value));
}

// The fallback is returned unchecked, so it may lie outside the table, such as -1 for "none";
// XmlWriteEnum throws for such a number.
s32 EnumFromText(const char* text, const TEnumTexts& values, s32 fallback)
{
    if (text == nullptr || *text == '\0')
        return fallback;
    const s32 number = EnumNumber(text, values);
    return number >= 0 ? number : fallback;
}

s32 RequiredEnumFromText(const char* text, std::string_view name, const TEnumTexts& values)
{
    // Missing and empty texts share this message; an unknown text gets the one below, which quotes
    // it.
    if (text == nullptr || *text == '\0')
        throw XXmlError("Missing required attribute '" + std::string(name) + "' for property '" + values.name + "'");
    const s32 number = EnumNumber(text, values);
    if (number < 0)
        throw XXmlError(std::string("Bad value '") + text + "' for property '" + values.name + "'");
    return number;
}

s32 XmlReadEnum(const pugi::xml_node& element, const char* name, const TEnumTexts& values, s32 fallback)
{
    return EnumFromText(FindXmlValue(element, name), values, fallback);
}

s32 XmlReadRequiredEnum(const pugi::xml_node& element, const char* name, const TEnumTexts& values)
{
    return RequiredEnumFromText(FindXmlValue(element, name), name, values);
}

void XmlWriteEnum(const char* name, pugi::xml_node node, const TEnumTexts& values, s32 value)
{
    // The check comes before the append, so a bad number leaves no half-made attribute; attributes
    // written earlier to the node remain.
    if (value < 0 || static_cast<std::size_t>(value) >= values.count)
        throw XXmlError(std::string("Bad value for '") + values.name + "'");
    node.append_attribute(name).set_value(values.texts[value]);
}
} // namespace Zell
