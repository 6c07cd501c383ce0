/*
 * Holds a hidden object's guid with its found and accessible flags, as a plain value that can be
 * compared and serialized.
 */
#pragma once

#include "core/GuidT.h"

namespace boost::serialization
{
class access;
}

namespace Zell
{
// One hidden object of a scene's list as the player's progress keeps it.
class CHiddenObjectIngame
{
  public:
    CHiddenObjectIngame() = default;
    CHiddenObjectIngame(const THiddenObjectGuid& object, bool isFound, bool isAccessible)
        : guid(object), found(isFound), accessible(isAccessible)
    {
    }

    // Entries for the same guid differ as soon as one flag differs.
    friend bool operator==(const CHiddenObjectIngame& a, const CHiddenObjectIngame& b)
    {
        return a.guid == b.guid && a.found == b.found && a.accessible == b.accessible;
    }

    THiddenObjectGuid guid;
    bool found = false;
    bool accessible = false;

  private:
    // Lets Boost.Serialization call the private serialize.
    friend class boost::serialization::access;
    template <class Archive> void serialize(Archive& archive, unsigned int version);
};
} // namespace Zell
