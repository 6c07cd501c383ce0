#pragma once

#include "core/GuidT.h"
#include "resources/TextConversions.h"

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace Zell
{
// A property of an element is its attribute of that name, else the text of its first child element "Attr"
// whose "id" is the name. A property that is found is converted even when its text is empty or unreadable;
// only a property that is not found gives the default.

// The property's text, pointing into the document; null when the element has no such property.
const char* FindXmlValue(const pugi::xml_node& element, const char* name);
// A child element "Attr" and the property text it gives: the value of its first child node when that is
// text or CDATA, else the empty text.
bool IsAttrElement(const pugi::xml_node& node);
const char* GetAttrElementValue(const pugi::xml_node& attr);

bool GetAttributeText(const pugi::xml_node& element, const char* name, std::string& text);
// The "Attr" child's first child node when that is text or CDATA, else the empty text.
bool FindAttrElementText(const pugi::xml_node& element, const char* name, std::string& text);
std::string XmlReadText(const pugi::xml_node& element, const char* name, const std::string& defaultText);
// The property exists and its text is not empty.
bool HasXmlValue(const pugi::xml_node& element, const char* name);

std::string XmlReadString(const pugi::xml_node& element, const char* name, const std::string& defaultValue);
bool XmlReadBool(const pugi::xml_node& element, const char* name, bool defaultValue);
s32 XmlReadInt(const pugi::xml_node& element, const char* name, s32 defaultValue);
s32 XmlReadLong(const pugi::xml_node& element, const char* name, s32 defaultValue);
f32 XmlReadFloat(const pugi::xml_node& element, const char* name, f32 defaultValue);
TAngle XmlReadAngle(const pugi::xml_node& element, const char* name, const TAngle& defaultValue);
Vec2f XmlReadVec2(const pugi::xml_node& element, const char* name, const Vec2f& defaultValue);
Vec2i XmlReadIntPair(const pugi::xml_node& element, const char* name, const Vec2i& defaultValue);
Vec3f XmlReadVec3(const pugi::xml_node& element, const char* name, const Vec3f& defaultValue);
Vec2f XmlReadPair(const pugi::xml_node& element, const char* name, const Vec2f& defaultValue);
TColor_t XmlReadColor(const pugi::xml_node& element, const char* name, const TColor_t& defaultValue);
// Replaces the list when the property is found.
void XmlReadPoints(const pugi::xml_node& element, const char* name, TPoints& points);
// Replaces the set when the property's text is not empty.
void XmlReadTags(const pugi::xml_node& element, const char* name, TTags& tags);

template <typename Tag>
GuidT<Tag> XmlReadGuid(const pugi::xml_node& element, const char* name, const GuidT<Tag>& defaultValue)
{
    const char* text = FindXmlValue(element, name);
    return text != nullptr ? GuidT<Tag>::FromString(text) : defaultValue;
}

// Each writer appends a new attribute; an attribute of the same name already there is not looked for.
void XmlWriteString(const char* name, pugi::xml_node node, const std::string& value);
void XmlWriteBool(const char* name, pugi::xml_node node, bool value);
void XmlWriteInt(const char* name, pugi::xml_node node, s32 value);
void XmlWriteLong(const char* name, pugi::xml_node node, s32 value);
void XmlWriteFloat(const char* name, pugi::xml_node node, f32 value);
void XmlWriteAngle(const char* name, pugi::xml_node node, const TAngle& value);
void XmlWriteVec2(const char* name, pugi::xml_node node, const Vec2f& value);
void XmlWriteIntPair(const char* name, pugi::xml_node node, const Vec2i& value);
void XmlWriteVec3(const char* name, pugi::xml_node node, const Vec3f& value);
void XmlWritePair(const char* name, pugi::xml_node node, const Vec2f& value);
void XmlWriteColor(const char* name, pugi::xml_node node, const TColor_t& value);
void XmlWritePoints(const char* name, pugi::xml_node node, const TPoints& value);
// Writes nothing for an empty set.
void XmlWriteTags(const char* name, pugi::xml_node node, const TTags& value);

template <typename Tag> void XmlWriteGuid(const char* name, pugi::xml_node node, const GuidT<Tag>& value)
{
    XmlWriteString(name, node, value.ToString());
}

// An enumeration of the data: its name (for messages) and its texts, whose numbers are their positions.
struct TEnumTexts
{
    const char* name;
    const char* const* texts;
    std::size_t count;
};

// The number of a property's text (null when the property is missing); an empty, missing or unknown text
// gives the fallback.
s32 EnumFromText(const char* text, const TEnumTexts& values, s32 fallback);
// As EnumFromText without a fallback: throws XXmlError naming the property for an empty, missing or unknown text.
s32 RequiredEnumFromText(const char* text, std::string_view name, const TEnumTexts& values);

// The number of the property's text; an empty, missing or unknown text gives the fallback.
s32 XmlReadEnum(const pugi::xml_node& element, const char* name, const TEnumTexts& values, s32 fallback);
// As XmlReadEnum without a fallback: throws XXmlError for an empty, missing or unknown text.
s32 XmlReadRequiredEnum(const pugi::xml_node& element, const char* name, const TEnumTexts& values);
// Throws XXmlError for a number without a text.
void XmlWriteEnum(const char* name, pugi::xml_node node, const TEnumTexts& values, s32 value);
} // namespace Zell
