#pragma once

// The field kinds that only the particle-effect records use, for the record tables of
// resources/RecordFields.h: number lists, the point list of a graph, the window size, and
// enumerations whose writing fails with the particle descriptions' own error.

#include "particles/SplitNames.h"
#include "particles/XXmlError.h"
#include "resources/RecordFields.h"

#include <string>
#include <vector>

namespace Zell::RecordFields
{
using TFloatList = std::vector<f32>;
using TIntList = std::vector<s32>;
using TPairList = std::vector<Vec2f>;

// Items read from the pieces of the text between spaces, empty pieces dropped; a missing property
// leaves the list empty. Written with one space between items.
template <typename T, T (*FromText)(std::string_view), std::string (*ToText)(const T&)> struct TSpacedList
{
    using Type = std::vector<T>;

    static void Read(const char* text, std::string_view, Type& field, const Type&)
    {
        field.clear();
        if (text == nullptr)
            return;
        for (const std::string& piece : Vosk::SplitNames(text, ' '))
            field.push_back(FromText(piece));
    }
    static void Put(pugi::xml_node node, const char* name, const Type& value)
    {
        std::string text;
        for (const T& item : value)
        {
            if (!text.empty())
                text += ' ';
            text += ToText(item);
        }
        node.append_attribute(name).set_value(text.c_str());
    }
    static void Write(pugi::xml_node node, const char* name, const Type& value, const Type&)
    {
        if (!value.empty())
            Put(node, name, value);
    }
};

template <typename T, std::string (*ToText)(T)> std::string ValueToText(const T& value)
{
    return ToText(value);
}

using FloatList = TSpacedList<f32, TextToFloat, ValueToText<f32, FloatToText>>;
using IntList = TSpacedList<s32, TextToInt, ValueToText<s32, IntToText>>;
using PairList = TSpacedList<Vec2f, TextToPair, PairToText>;

// Two integers from the first word, split at ";" with empty pieces dropped; 0 for a missing piece.
Vec2i TextToWindowPair(std::string_view text);
using WindowPair = TValueKind<Vec2i, TextToWindowPair, XmlWriteIntPair, EWritePolicy::ALWAYS>;

// An enumeration with a fallback, as Enum; a number without a text fails to write with Vosk::XXmlError.
template <const TEnumTexts& Values> struct VoskEnum : Enum<Values>
{
    static void Put(pugi::xml_node node, const char* name, const s32& value)
    {
        if (value < 0 || static_cast<std::size_t>(value) >= Values.count)
            throw Vosk::XXmlError(std::string("Bad value for '") + Values.name + "'");
        node.append_attribute(name).set_value(Values.texts[value]);
    }
    static void Write(pugi::xml_node node, const char* name, const s32& value, const s32&) { Put(node, name, value); }
};

using AlwaysFloat = Always<Float>;
} // namespace Zell::RecordFields
