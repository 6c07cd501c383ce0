#pragma once

// What every source file that saves or reads a part of the saved game includes: the two archives,
// Boost's container serialization, and the identifiers written as their four words.
#include "core/GuidT.h"
#include "scenes/CSavedGameIArchive.h"
#include "scenes/CSavedGameOArchive.h"

#include <boost/serialization/list.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/set.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

namespace boost::serialization
{
template <class Archive, class Tag> void save(Archive& archive, const Zell::GuidT<Tag>& guid, unsigned int)
{
    for (int i = 0; i < 4; ++i)
    {
        const unsigned int word = guid.Word(i);
        archive << word;
    }
}

template <class Archive, class Tag> void load(Archive& archive, Zell::GuidT<Tag>& guid, unsigned int)
{
    unsigned int words[4] = {0, 0, 0, 0};
    for (unsigned int& word : words)
        archive >> word;
    guid = Zell::GuidT<Tag>(words[0], words[1], words[2], words[3]);
}

template <class Archive, class Tag> void serialize(Archive& archive, Zell::GuidT<Tag>& guid, unsigned int version)
{
    split_free(archive, guid, version);
}
} // namespace boost::serialization

// Instantiates a class's serialize member for the two saved-game archives.
#define ZELL_SAVED_GAME_SERIALIZE(Class)                                                                               \
    template void Class::serialize(Zell::Internal::CSavedGameOArchive&, unsigned int);                                 \
    template void Class::serialize(Zell::Internal::CSavedGameIArchive&, unsigned int)
