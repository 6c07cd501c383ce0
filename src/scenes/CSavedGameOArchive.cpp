/*
 * Starts a saved game with the signature and then the version, the order in which
 * CSavedGameIArchive's constructor reads them.
 */
#include "scenes/CSavedGameOArchive.h"

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_oarchive.ipp>
#include <boost/archive/impl/text_oarchive_impl.ipp>

namespace boost::archive
{
template class detail::archive_serializer_map<Zell::Internal::CSavedGameOArchive>;
template class basic_text_oarchive<Zell::Internal::CSavedGameOArchive>;
template class text_oarchive_impl<Zell::Internal::CSavedGameOArchive>;
} // namespace boost::archive

namespace Zell::Internal
{
// Boost's own header would carry the library's current version, so no_header suppresses it.
CSavedGameOArchive::CSavedGameOArchive(std::ostream& stream)
    : text_oarchive_impl<CSavedGameOArchive>(stream, boost::archive::no_header)
{
    *this << std::string(boost::archive::BOOST_ARCHIVE_SIGNATURE());
    *this << HEADER_LIBRARY_VERSION;
}
} // namespace Zell::Internal
