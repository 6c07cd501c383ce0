/*
 * Reads a saved game token by token and throws a Boost archive_exception at the first value that
 * doesn't fit. The constructor consumes the header, so it's done before any object is loaded.
 * LoadPointer and LoadNewObjectId share one running object count, so objects must be read in the
 * order in which they were saved. Text lengths and collection counts both pass through
 * CheckAnnounced.
 */
#include "scenes/CSavedGameIArchive.h"

#include <algorithm>
#include <boost/archive/archive_exception.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>
#include <boost/serialization/throw_exception.hpp>

namespace boost::archive
{
// Boost's prebuilt library instantiates these templates only for its own archives, so this class
// needs them here.
template class detail::archive_serializer_map<Zell::Internal::CSavedGameIArchive>;
template class basic_text_iarchive<Zell::Internal::CSavedGameIArchive>;
template class text_iarchive_impl<Zell::Internal::CSavedGameIArchive>;
} // namespace boost::archive

namespace Zell::Internal
{
namespace
{
[[noreturn]] void Refuse(boost::archive::archive_exception::exception_code code)
{
    boost::serialization::throw_exception(boost::archive::archive_exception(code));
}
} // namespace

CSavedGameIArchive::CSavedGameIArchive(std::istringstream& stream)
    : text_iarchive_impl<CSavedGameIArchive>(stream, boost::archive::no_header)
{
    // no_header keeps Boost from consuming the header, which is why it is read here.
    std::string signature;
    *this >> signature;
    if (signature != boost::archive::BOOST_ARCHIVE_SIGNATURE())
        Refuse(boost::archive::archive_exception::invalid_signature);
    *this >> m_HeaderVersion;
    if (m_HeaderVersion < OLDEST_LIBRARY_VERSION)
        Refuse(boost::archive::archive_exception::unsupported_version);
    // A newer file is read by the rules of the newest version this library knows.
    const unsigned int known = boost::archive::BOOST_ARCHIVE_VERSION();
    set_library_version(boost::serialization::library_version_type(std::min(m_HeaderVersion, known)));
}

bool CSavedGameIArchive::LoadClassInformation()
{
    bool tracked = false;
    *this >> tracked;
    boost::archive::version_type version;
    load(version);
    return tracked;
}

CSavedGameIArchive::EPointerTarget CSavedGameIArchive::LoadPointer(TPointerClass& kind, unsigned int& objectId)
{
    int classId = 0;
    *this >> classId;
    if (classId == -1)
        return EPointerTarget::NONE;
    // This also keeps -2 out of kind.id, where it would mean UNSEEN and make the next pointer read
    // class information again.
    if (classId < 0)
        Refuse(boost::archive::archive_exception::unregistered_class);
    if (kind.id == TPointerClass::UNSEEN)
    {
        kind.id = classId;
        kind.tracked = LoadClassInformation();
    }
    else if (classId != kind.id)
    {
        Refuse(boost::archive::archive_exception::unregistered_class);
    }
    // No identifier follows for an untracked class, so objectId keeps the caller's value.
    if (!kind.tracked)
        return EPointerTarget::NEW_OBJECT;
    *this >> objectId;
    // With three objects counted, identifiers 0 to 2 are earlier ones, 3 is new and 4 is refused.
    if (objectId > m_ObjectCount)
        Refuse(boost::archive::archive_exception::pointer_conflict);
    if (objectId < m_ObjectCount)
        return EPointerTarget::EARLIER_OBJECT;
    // Counted before the caller reads the members, so objects nested in them take the following
    // identifiers.
    ++m_ObjectCount;
    return EPointerTarget::NEW_OBJECT;
}

void CSavedGameIArchive::LoadNewObjectId()
{
    unsigned int objectId = 0;
    *this >> objectId;
    if (objectId != m_ObjectCount)
        Refuse(boost::archive::archive_exception::pointer_conflict);
    ++m_ObjectCount;
}

void CSavedGameIArchive::CheckAnnounced(std::size_t size) const
{
    const std::streamsize left = is.rdbuf()->in_avail();
    // The sign is tested first because -1 cast to std::size_t would let every size through.
    if (left < 0 || size > static_cast<std::size_t>(left))
        Refuse(boost::archive::archive_exception::input_stream_error);
}

void CSavedGameIArchive::load(std::string& text)
{
    std::size_t size = 0;
    *this >> size;
    // Must come before resize, which allocates whatever length the file gives. The separator is
    // still counted here, so a length one too large can pass and fails at the read instead.
    CheckAnnounced(size);
    // The one separator after the length.
    is.get();
    text.resize(size);
    if (size != 0 && !is.read(text.data(), static_cast<std::streamsize>(size)))
        Refuse(boost::archive::archive_exception::input_stream_error);
}

void CSavedGameIArchive::load(boost::archive::version_type& version)
{
    unsigned int number = 0;
    text_iarchive_impl<CSavedGameIArchive>::load(number);
    if (number > 0)
        Refuse(boost::archive::archive_exception::unsupported_class_version);
    version = boost::archive::version_type(number);
}

void CSavedGameIArchive::load_override(boost::serialization::collection_size_type& count)
{
    text_iarchive_impl<CSavedGameIArchive>::load_override(count);
    // Checked before a container loader can reserve room for the count.
    CheckAnnounced(count);
}
} // namespace Zell::Internal
