#pragma once

#include "core/StringUtils.h"

#include <string>

namespace Zell
{
namespace Internal
{
struct RESOURCE_PATH
{
};
} // namespace Internal

// A resource path; its text is lower case whenever the value is made or set.
template <typename S, typename C, typename Policy> class TPathTemplate
{
  public:
    TPathTemplate() = default;
    TPathTemplate(const S& text) { Set(text); }    // NOLINT: paths convert from text on purpose
    TPathTemplate(const C* text) { Set(S(text)); } // NOLINT
    TPathTemplate(const TPathTemplate&) = default;
    TPathTemplate& operator=(const TPathTemplate&) = default;
    virtual ~TPathTemplate() = default;

    virtual void Set(const S& text)
    {
        m_Path = text;
        ToLowerAsciiInPlace(m_Path);
    }
    virtual const S& GetPath() const { return m_Path; }

    TPathTemplate operator+(const C* suffix) const { return TPathTemplate(m_Path + suffix); }
    TPathTemplate operator+(const S& suffix) const { return TPathTemplate(m_Path + suffix); }

    void AppendSlash()
    {
        if (!EndsWith(m_Path, "/"))
            m_Path += '/';
    }

    bool operator==(const TPathTemplate& o) const { return m_Path == o.m_Path; }
    bool operator!=(const TPathTemplate& o) const { return m_Path != o.m_Path; }
    bool operator<(const TPathTemplate& o) const { return m_Path < o.m_Path; }

  private:
    S m_Path;
};

using TResourcePath = TPathTemplate<std::string, char, Internal::RESOURCE_PATH>;
} // namespace Zell
