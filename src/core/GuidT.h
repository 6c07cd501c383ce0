/*
 * Provides 128-bit identifiers whose tag type makes, say, a scene and a texture identifier
 * incompatible at compile time. The template holds four 32-bit words and leaves reading and
 * writing text to the non-template functions in Internal, so that code is shared by all tags.
 * Comparison works on the words alone, and RetagGuid is the explicit way from one tag to another.
 */
#pragma once

#include "core/Types.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace Zell
{
// The tag structs stay empty: they serve only as template arguments and add nothing to an
// identifier's size.
struct GUID_SCENE
{
};
struct GUID_QUEST
{
};
struct GUID_TEXTURE
{
};
struct GUID_HIDDENOBJECT
{
};
struct GUID_INVENTORY_ITEM
{
};
struct GUID_WIDGET
{
};
struct GUID_ANIMATOR
{
};
struct GUID_SOUND
{
};
// Identifiers of records that have no tag of their own (dependencies, drop records, links, string owners).
struct GUID_RECORD
{
};

namespace Internal
{
struct TGuidWords
{
    u32 word[4] = {0, 0, 0, 0};
};

// The middle groups share words: "00000001-0002-0003-0004-000500000006" gives 1, 0x00020003,
// 0x00040005 and 6. Text without five dash-separated parts gives all zeros.
TGuidWords ParseGuidText(std::string_view text);
std::string FormatGuidText(const TGuidWords& words);
// Writes the prefix and then 32 lower-case digits without dashes, unlike FormatGuidText.
std::string FormatGuidPrefixed(const std::string& prefix, const TGuidWords& words);
} // namespace Internal

// A typed 128-bit identifier; the all-zero identifier means none.
template <typename Tag> class GuidT
{
  public:
    GuidT() = default;
    GuidT(u32 w0, u32 w1, u32 w2, u32 w3) : m_Words{{w0, w1, w2, w3}} {}

    static GuidT FromString(std::string_view text)
    {
        GuidT result;
        result.m_Words = Internal::ParseGuidText(text);
        return result;
    }

    std::string ToString() const { return Internal::FormatGuidText(m_Words); }
    std::string ToPrefixedName(const std::string& prefix) const
    {
        return Internal::FormatGuidPrefixed(prefix, m_Words);
    }

    // The index must be 0 to 3; it is not checked.
    u32 Word(int index) const { return m_Words.word[index]; }
    bool IsNull() const { return *this == GuidT(); }

    friend bool operator==(const GuidT& a, const GuidT& b)
    {
        for (int i = 0; i < 4; ++i)
            if (a.m_Words.word[i] != b.m_Words.word[i])
                return false;
        return true;
    }
    friend bool operator!=(const GuidT& a, const GuidT& b) { return !(a == b); }
    // The first differing word decides, word 0 first, which gives the strict ordering that sorted
    // containers need.
    friend bool operator<(const GuidT& a, const GuidT& b)
    {
        for (int i = 0; i < 4; ++i)
            if (a.m_Words.word[i] != b.m_Words.word[i])
                return a.m_Words.word[i] < b.m_Words.word[i];
        return false;
    }

    friend std::ostream& operator<<(std::ostream& out, const GuidT& guid) { return out << guid.ToString(); }
    friend std::istream& operator>>(std::istream& in, GuidT& guid)
    {
        std::string word;
        in >> word;
        // A failed extraction resets the identifier to null and leaves the stream failed. A word
        // that was read but is malformed does not set the fail state, so the stream alone does not
        // reveal it.
        guid = in.fail() ? GuidT() : FromString(word);
        return in;
    }

  private:
    Internal::TGuidWords m_Words;
};

using TSceneGuid = GuidT<GUID_SCENE>;
using TQuestGuid = GuidT<GUID_QUEST>;
using TTextureGuid = GuidT<GUID_TEXTURE>;
using THiddenObjectGuid = GuidT<GUID_HIDDENOBJECT>;
using TInventoryItemGuid = GuidT<GUID_INVENTORY_ITEM>;
using TWidgetGuid = GuidT<GUID_WIDGET>;
using TAnimatorGuid = GuidT<GUID_ANIMATOR>;
using TSoundGuid = GuidT<GUID_SOUND>;
using TRecordGuid = GuidT<GUID_RECORD>;

// The same identifier under another tag.
template <typename To, typename From> GuidT<To> RetagGuid(const GuidT<From>& guid)
{
    return GuidT<To>(guid.Word(0), guid.Word(1), guid.Word(2), guid.Word(3));
}
} // namespace Zell
