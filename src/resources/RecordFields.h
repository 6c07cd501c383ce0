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
// Kinds live in Zell::RecordFields. Each has a Type, Read (element, name, field, default) and Write (node,
// name, value, default). Write leaves out texts, point lists and tag sets that are empty, and bools and
// numbers that hold their default; identifiers, vectors, pairs, angles, colours and enumerations are always
// written. Always<Kind> writes a field whatever it holds (AlwaysBool in a table).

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

template <typename T, T (*ReadValue)(const pugi::xml_node&, const char*, const T&),
          void (*WriteValue)(const char*, pugi::xml_node, const T&), EWritePolicy Policy>
struct TValueKind
{
    using Type = T;

    static void Read(const pugi::xml_node& element, const char* name, Type& field, const Type& defaultValue)
    {
        field = ReadValue(element, name, defaultValue);
    }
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

// The readers and writers of scalar kinds take their values by value; these adapt them to the kind's form.
template <typename T, T (*Reader)(const pugi::xml_node&, const char*, T)>
T ReadByValue(const pugi::xml_node& element, const char* name, const T& defaultValue)
{
    return Reader(element, name, defaultValue);
}
template <typename T, void (*Writer)(const char*, pugi::xml_node, T)>
void WriteByValue(const char* name, pugi::xml_node node, const T& value)
{
    Writer(name, node, value);
}

template <typename T, T (*Reader)(const pugi::xml_node&, const char*, T),
          void (*Writer)(const char*, pugi::xml_node, T)>
using TScalarKind = TValueKind<T, ReadByValue<T, Reader>, WriteByValue<T, Writer>, EWritePolicy::UNLESS_DEFAULT>;

using String = TValueKind<std::string, XmlReadString, XmlWriteString, EWritePolicy::UNLESS_EMPTY>;
using Bool = TScalarKind<bool, XmlReadBool, XmlWriteBool>;
using Int = TScalarKind<s32, XmlReadInt, XmlWriteInt>;
using Long = TScalarKind<s32, XmlReadLong, XmlWriteLong>;
using Float = TScalarKind<f32, XmlReadFloat, XmlWriteFloat>;
using Angle = TValueKind<TAngle, XmlReadAngle, XmlWriteAngle, EWritePolicy::ALWAYS>;
using Vec2 = TValueKind<Vec2f, XmlReadVec2, XmlWriteVec2, EWritePolicy::ALWAYS>;
using IntPair = TValueKind<Vec2i, XmlReadIntPair, XmlWriteIntPair, EWritePolicy::ALWAYS>;
using Vec3 = TValueKind<Vec3f, XmlReadVec3, XmlWriteVec3, EWritePolicy::ALWAYS>;
using Pair = TValueKind<Vec2f, XmlReadPair, XmlWritePair, EWritePolicy::ALWAYS>;
using Color = TValueKind<TColor_t, XmlReadColor, XmlWriteColor, EWritePolicy::ALWAYS>;
template <typename Tag> using Guid = TValueKind<GuidT<Tag>, XmlReadGuid<Tag>, XmlWriteGuid<Tag>, EWritePolicy::ALWAYS>;

// Containers: a property that is not there leaves the container as it was.
template <typename T, void (*ReadInto)(const pugi::xml_node&, const char*, T&),
          void (*WriteValue)(const char*, pugi::xml_node, const T&)>
struct TContainerKind
{
    using Type = T;

    static void Read(const pugi::xml_node& element, const char* name, Type& field, const Type&)
    {
        ReadInto(element, name, field);
    }
    static void Put(pugi::xml_node node, const char* name, const Type& value) { WriteValue(name, node, value); }
    static void Write(pugi::xml_node node, const char* name, const Type& value, const Type&)
    {
        if (!value.empty())
            Put(node, name, value);
    }
};

using Points = TContainerKind<TPoints, XmlReadPoints, XmlWritePoints>;
using Tags = TContainerKind<TTags, XmlReadTags, XmlWriteTags>;

// An enumeration with a fallback: the field's default is the number that empty and unknown texts give.
template <const TEnumTexts& Values> struct Enum
{
    using Type = s32;

    static void Read(const pugi::xml_node& element, const char* name, Type& field, const Type& fallback)
    {
        field = XmlReadEnum(element, name, Values, fallback);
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
    static void Read(const pugi::xml_node& element, const char* name, s32& field, const s32&)
    {
        field = XmlReadRequiredEnum(element, name, Values);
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

#define ZELL_RECORD_READ_FIELD(field, attribute, Kind, defaultValue)                                                   \
    {                                                                                                                  \
        const ::Zell::RecordFields::Kind::Type fieldDefault = defaultValue;                                            \
        ::Zell::RecordFields::Kind::Read(element, attribute, field, fieldDefault);                                     \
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
        FIELDS(ZELL_RECORD_READ_FIELD)                                                                                 \
    }                                                                                                                  \
    void Record::Write(pugi::xml_node node) const                                                                      \
    {                                                                                                                  \
        FIELDS(ZELL_RECORD_WRITE_FIELD)                                                                                \
    }
