#pragma once

// The field kinds of the generated records and the macros that make a record from one field table.
//
// A record's table is a macro taking a macro X, with one X(field, "attribute", Kind, default) per property
// in file order, for example X(uid, "uid", Guid<Zell::GUID_INVENTORY_ITEM>, {}), X(consume, "consume", Bool,
// true) or X(type, "type", Enum<Enums::ItemType>, 0). The table declares the fields with their defaults
// (ZELL_RECORD_FIELDS, in the class) and gives Read and Write (ZELL_RECORD_READ_WRITE, in the source file),
// so the three cannot disagree. Adding a record is a header with its enumerations, its table and its class,
// and a source file with one ZELL_RECORD_READ_WRITE line.
//
// Kinds live in Zell::RecordFields. Each has a Type, Read (the property's text or null, name, field, default)
// and Write (node, name, value, default). Write leaves out texts, point lists and tag sets that are empty, and bools
// and numbers that hold their default; identifiers, vectors, pairs, angles, colours and enumerations are always
// written. Always<Kind> writes a field whatever it holds (AlwaysBool in a table).

#include "resources/CFieldIndex.h"
#include "resources/ISerializable.h"
#include "resources/XmlValues.h"

#include <iterator>

namespace Zell::RecordFields
{
enum class EWritePolicy
{
    ALWAYS,
    UNLESS_DEFAULT,
    UNLESS_EMPTY,
};

// How a kind writes: its writer, and when it leaves a field out.
template <typename T, void (*WriteValue)(const char*, pugi::xml_node, const T&), EWritePolicy Policy> struct TWriting
{
    using Type = T;

    static void Put(pugi::xml_node node, const char* name, const Type& value) { WriteValue(name, node, value); }
    static void Write(pugi::xml_node node, const char* name, const Type& value, const Type& defaultValue)
    {
        if constexpr (Policy == EWritePolicy::UNLESS_DEFAULT)
        {
            if (value == defaultValue)
                return;
        }
        else if constexpr (Policy == EWritePolicy::UNLESS_EMPTY)
        {
            if (value.empty())
                return;
        }
        Put(node, name, value);
    }
};

// A value read from its text: a property that is not there gives the default.
template <typename T, T (*FromText)(std::string_view), void (*WriteValue)(const char*, pugi::xml_node, const T&),
          EWritePolicy Policy>
struct TValueKind : TWriting<T, WriteValue, Policy>
{
    static void Read(const char* text, std::string_view, T& field, const T& defaultValue)
    {
        field = text != nullptr ? FromText(text) : defaultValue;
    }
};

// The writers of scalar kinds take their values by value; this adapts them to the kind's form.
template <typename T, void (*Writer)(const char*, pugi::xml_node, T)>
void WriteByValue(const char* name, pugi::xml_node node, const T& value)
{
    Writer(name, node, value);
}

template <typename T, T (*FromText)(std::string_view), void (*Writer)(const char*, pugi::xml_node, T)>
using TScalarKind = TValueKind<T, FromText, WriteByValue<T, Writer>, EWritePolicy::UNLESS_DEFAULT>;

// Texts are copied into the field as they stand.
struct String : TWriting<std::string, XmlWriteString, EWritePolicy::UNLESS_EMPTY>
{
    static void Read(const char* text, std::string_view, Type& field, const Type& defaultValue)
    {
        if (text != nullptr)
            field.assign(text);
        else
            field = defaultValue;
    }
};
using Bool = TScalarKind<bool, TextToBool, XmlWriteBool>;
using Int = TScalarKind<s32, TextToInt, XmlWriteInt>;
using Long = TScalarKind<s32, TextToLong, XmlWriteLong>;
using Float = TScalarKind<f32, TextToFloat, XmlWriteFloat>;
using Angle = TValueKind<TAngle, TextToAngle, XmlWriteAngle, EWritePolicy::ALWAYS>;
using Vec2 = TValueKind<Vec2f, TextToVec2, XmlWriteVec2, EWritePolicy::ALWAYS>;
using IntPair = TValueKind<Vec2i, TextToIntPair, XmlWriteIntPair, EWritePolicy::ALWAYS>;
using Vec3 = TValueKind<Vec3f, TextToVec3, XmlWriteVec3, EWritePolicy::ALWAYS>;
using Pair = TValueKind<Vec2f, TextToPair, XmlWritePair, EWritePolicy::ALWAYS>;
using Color = TValueKind<TColor_t, TextToColor, XmlWriteColor, EWritePolicy::ALWAYS>;
template <typename Tag>
using Guid = TValueKind<GuidT<Tag>, GuidT<Tag>::FromString, XmlWriteGuid<Tag>, EWritePolicy::ALWAYS>;

// Containers: a property that is not there leaves the container as it was.
template <typename T, void (*FromText)(std::string_view, T&), void (*WriteValue)(const char*, pugi::xml_node, const T&)>
struct TContainerKind : TWriting<T, WriteValue, EWritePolicy::UNLESS_EMPTY>
{
    static void Read(const char* text, std::string_view, T& field, const T&)
    {
        if (text != nullptr)
            FromText(text, field);
    }
};

using Points = TContainerKind<TPoints, TextToPoints, XmlWritePoints>;
using Tags = TContainerKind<TTags, TextToTags, XmlWriteTags>;

// An enumeration with a fallback: the field's default is the number that empty and unknown texts give.
template <const TEnumTexts& Values> struct Enum
{
    using Type = s32;

    static void Read(const char* text, std::string_view, Type& field, const Type& fallback)
    {
        field = EnumFromText(text, Values, fallback);
    }
    static void Put(pugi::xml_node node, const char* name, const Type& value)
    {
        XmlWriteEnum(name, node, Values, value);
    }
    static void Write(pugi::xml_node node, const char* name, const Type& value, const Type&) { Put(node, name, value); }
};

// An enumeration without a fallback: Read throws XXmlError for an empty, missing or unknown text.
template <const TEnumTexts& Values> struct RequiredEnum : Enum<Values>
{
    static void Read(const char* text, std::string_view name, s32& field, const s32&)
    {
        field = RequiredEnumFromText(text, name, Values);
    }
};

template <typename Kind> struct Always : Kind
{
    static void Write(pugi::xml_node node, const char* name, const typename Kind::Type& value,
                      const typename Kind::Type&)
    {
        Kind::Put(node, name, value);
    }
};
using AlwaysBool = Always<Bool>;
} // namespace Zell::RecordFields

// Declares an enumeration's texts, numbered from 0 in the order given, as Id; NameText names it in messages.
#define ZELL_RECORD_ENUM(Id, NameText, ...)                                                                            \
    inline constexpr const char* const Id##_Texts[] = {__VA_ARGS__};                                                   \
    inline constexpr ::Zell::TEnumTexts Id                                                                             \
    {                                                                                                                  \
        NameText, Id##_Texts, std::size(Id##_Texts)                                                                    \
    }

#define ZELL_RECORD_DECLARE_FIELD(field, attribute, Kind, defaultValue)                                                \
    ::Zell::RecordFields::Kind::Type field = defaultValue;

#define ZELL_RECORD_FIELD_NAME(field, attribute, Kind, defaultValue) attribute,

// Reads the field from the next of the gathered texts.
#define ZELL_RECORD_READ_FIELD(field, attribute, Kind, defaultValue)                                                   \
    {                                                                                                                  \
        const ::Zell::RecordFields::Kind::Type fieldDefault = defaultValue;                                            \
        ::Zell::RecordFields::Kind::Read(*fieldText++, std::string_view(attribute, sizeof(attribute) - 1), field,      \
                                         fieldDefault);                                                                \
    }

#define ZELL_RECORD_WRITE_FIELD(field, attribute, Kind, defaultValue)                                                  \
    {                                                                                                                  \
        const ::Zell::RecordFields::Kind::Type fieldDefault = defaultValue;                                            \
        ::Zell::RecordFields::Kind::Write(node, attribute, field, fieldDefault);                                       \
    }

// The public fields of a record, in table order, each starting at its default.
#define ZELL_RECORD_FIELDS(FIELDS) FIELDS(ZELL_RECORD_DECLARE_FIELD)

// Read and Write of the record Record from its table: properties in table order.
#define ZELL_RECORD_READ_WRITE(Record, FIELDS)                                                                         \
    void Record::Read(const pugi::xml_node& element)                                                                   \
    {                                                                                                                  \
        static const char* const fieldNames[] = {FIELDS(ZELL_RECORD_FIELD_NAME)};                                      \
        static const ::Zell::CFieldIndex fieldIndex(fieldNames, std::size(fieldNames));                                \
        const char* fieldTexts[std::size(fieldNames)];                                                                 \
        fieldIndex.Gather(element, fieldTexts);                                                                        \
        const char* const* fieldText = fieldTexts;                                                                     \
        FIELDS(ZELL_RECORD_READ_FIELD)                                                                                 \
    }                                                                                                                  \
    void Record::Write(pugi::xml_node node) const                                                                      \
    {                                                                                                                  \
        FIELDS(ZELL_RECORD_WRITE_FIELD)                                                                                \
    }
