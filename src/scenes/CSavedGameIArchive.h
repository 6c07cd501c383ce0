#pragma once

#include <boost/archive/text_iarchive.hpp>
#include <cstddef>
#include <sstream>
#include <string>

namespace Zell::Internal
{
// Boost's text archive as the saved games are read, over the whole text of a file. It reads the header
// itself (archive library version 6 or newer), refuses a class version above 0, and refuses a count or a
// text length larger than what is left of the file, so bad data never makes it allocate beyond the file.
// Objects saved through pointers are read through LoadPointer, not Boost's pointer loading, which trusts
// the class and object identifiers of the file (a wrong one makes it use a null or foreign object).
class CSavedGameIArchive : public boost::archive::text_iarchive_impl<CSavedGameIArchive>
{
  public:
    static constexpr unsigned int OLDEST_LIBRARY_VERSION = 6;

    // The class of the objects read through one kind of pointer, as its first pointer gave it.
    struct TPointerClass
    {
        static constexpr int UNSEEN = -2;
        int id = UNSEEN;
        bool tracked = false;
    };
    enum class EPointerTarget
    {
        NONE,           // a null pointer
        NEW_OBJECT,     // the object's members follow
        EARLIER_OBJECT, // an object read before, by its identifier
    };

    // The stream must be a string stream over the whole file, so that what is left is known.
    explicit CSavedGameIArchive(std::istringstream& stream);

    // A type's class information at its first object: whether its objects are tracked.
    bool LoadClassInformation();
    // What precedes an object saved through a pointer: its class identifier (-1 for a null pointer), the
    // class information at the first pointer of the kind, then the object identifier of a tracked class.
    // Every pointer of the kind must name the class of the first; a new object must take the next
    // identifier. The object's identifier is given for a tracked class.
    EPointerTarget LoadPointer(TPointerClass& kind, unsigned int& objectId);
    // The identifier of a tracked object that is not read through a pointer: it must be the next one.
    void LoadNewObjectId();

  protected:
    friend class boost::archive::detail::interface_iarchive<CSavedGameIArchive>;
    friend class boost::archive::basic_text_iarchive<CSavedGameIArchive>;
    friend class boost::archive::load_access;

    using text_iarchive_impl<CSavedGameIArchive>::load;
    void load(std::string& text);
    void load(boost::archive::version_type& version);

    template <class T> void load_override(T& value) { text_iarchive_impl<CSavedGameIArchive>::load_override(value); }
    void load_override(boost::serialization::collection_size_type& count);

  private:
    // Throws Boost's input stream error when more than what is left of the stream is announced.
    void CheckAnnounced(std::size_t size) const;

    unsigned int m_HeaderVersion = 0;
    // The tracked objects read so far: the identifier of the next one.
    unsigned int m_ObjectCount = 0;
};
} // namespace Zell::Internal
