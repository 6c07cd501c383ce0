#pragma once

#include <string>

namespace Zell
{
// Named flags and strings of one scene, kept with the player's progress.
class IFlagStorage
{
  public:
    virtual ~IFlagStorage() = default;

    virtual void SetFlag(const std::string& name, bool value) = 0;
    virtual bool GetFlag(const std::string& name) = 0;
    // An empty value removes the name.
    virtual void SetString(const std::string& name, const std::string& value) = 0;
    // The empty string for a name that holds none.
    virtual std::string GetString(const std::string& name) = 0;
};
} // namespace Zell
