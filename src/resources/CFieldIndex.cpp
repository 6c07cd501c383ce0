#include "resources/CFieldIndex.h"

#include <algorithm>

namespace Zell
{
namespace
{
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

bool IsAttrElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element && SameName(node.name(), "Attr");
}

// The "Attr" element's first child node when that is text or CDATA, else the empty text.
const char* AttrText(const pugi::xml_node& attr)
{
    const pugi::xml_node first = attr.first_child();
    const pugi::xml_node_type type = first.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata ? first.value() : "";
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
        if (const TSlot* same = FindSlot(names[field]))
        {
            m_Repeats.emplace_back(field, same->field - 1);
            continue;
        }
        const std::size_t hash = HashName(names[field]);
        std::size_t slot = hash & (size - 1);
        while (m_Slots[slot].field != 0)
            slot = (slot + 1) & (size - 1);
        m_Slots[slot] = {hash, field + 1};
    }
}

const CFieldIndex::TSlot* CFieldIndex::FindSlot(const char* name) const
{
    const std::size_t hash = HashName(name);
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask)
    {
        const TSlot& entry = m_Slots[slot];
        if (entry.field == 0)
            return nullptr;
        if (entry.hash == hash && SameName(m_Names[entry.field - 1], name))
            return &entry;
    }
}

std::size_t CFieldIndex::Find(const char* name) const
{
    const TSlot* slot = FindSlot(name);
    return slot != nullptr ? slot->field - 1 : m_Count;
}

void CFieldIndex::Take(const char* name, const char* text, const char** texts) const
{
    // The first property of a name wins: attributes come before "Attr" children.
    const std::size_t field = Find(name);
    if (field < m_Count && texts[field] == nullptr)
        texts[field] = text;
}

void CFieldIndex::Gather(const pugi::xml_node& element, const char** texts) const
{
    std::fill(texts, texts + m_Count, nullptr);
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        Take(attribute.name(), attribute.value(), texts);
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (IsAttrElement(child))
            Take(child.attribute("id").value(), AttrText(child), texts);
    for (const auto& [field, same] : m_Repeats)
        texts[field] = texts[same];
}
} // namespace Zell
