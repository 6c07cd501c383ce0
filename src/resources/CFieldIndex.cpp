#include "resources/CFieldIndex.h"

#include "resources/XmlValues.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Zell
{
namespace
{
// Files written by the records list their properties in table order, leaving out fields that hold their
// defaults: the next property is mostly one of the next few names.
constexpr std::size_t LOOK_AHEAD = 4;

// FNV-1a over the bytes of a NUL-terminated name.
std::size_t HashName(const char* name)
{
    std::size_t hash = 2166136261u;
    for (; *name != '\0'; ++name)
        hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619u;
    return hash;
}

// strcmp without the call: property names are a few bytes long.
bool SameName(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace

CFieldIndex::CFieldIndex(const char* const* names, std::size_t count) : m_Names(names), m_Count(count)
{
    // At most half full, so that a missing name mostly ends at the first empty slot.
    std::size_t size = 8;
    while (size < 2 * count)
        size *= 2;
    m_Slots.resize(size);
    for (std::size_t field = 0; field < count; ++field)
    {
        // An empty name is never looked for: "Attr" children without an "id" give one.
        if (*names[field] == '\0')
            continue;
        if (Find(names[field]) != count)
            throw std::logic_error(std::string("Field name repeated: ") + names[field]);
        const std::size_t hash = HashName(names[field]);
        std::size_t slot = hash & (size - 1);
        while (m_Slots[slot].field != 0)
            slot = (slot + 1) & (size - 1);
        m_Slots[slot] = {hash, field + 1};
    }
}

std::size_t CFieldIndex::Find(const char* name) const
{
    const std::size_t hash = HashName(name);
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask)
    {
        const TSlot& entry = m_Slots[slot];
        if (entry.field == 0)
            return m_Count;
        if (entry.hash == hash && SameName(m_Names[entry.field - 1], name))
            return entry.field - 1;
    }
}

std::size_t CFieldIndex::FindNear(const char* name, std::size_t expected) const
{
    const std::size_t end = std::min(m_Count, expected + LOOK_AHEAD);
    for (std::size_t field = expected; field < end; ++field)
        if (*name != '\0' && SameName(m_Names[field], name))
            return field;
    return Find(name);
}

void CFieldIndex::Gather(const pugi::xml_node& element, const char** texts) const
{
    std::fill(texts, texts + m_Count, nullptr);
    std::size_t expected = 0;
    // The first property of a name wins: attributes come before "Attr" children.
    const auto take = [this, texts, &expected](const char* name, const char* text)
    {
        const std::size_t field = FindNear(name, expected);
        if (field == m_Count)
            return;
        if (texts[field] == nullptr)
            texts[field] = text;
        expected = field + 1;
    };
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        take(attribute.name(), attribute.value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (IsAttrElement(child))
            take(child.attribute("id").value(), GetAttrElementValue(child));
}
} // namespace Zell
