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
class CSavedGameIArchive : public boost::archive::text_iarchive_impl<CSavedGameIArchive>
{
  public:
    static constexpr unsigned int OLDEST_LIBRARY_VERSION = 6;

    // The stream must be a string stream over the whole file, so that what is left is known.
    explicit CSavedGameIArchive(std::istringstream& stream);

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
};
} // namespace Zell::Internal
