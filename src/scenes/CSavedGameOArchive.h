#pragma once

#include <boost/archive/text_oarchive.hpp>
#include <ostream>

namespace Zell::Internal
{
// Boost's text archive as the saved games are written: its header labelled archive library version 6
// and one blank between all tokens (Boost starts each object identifier on a new line).
class CSavedGameOArchive : public boost::archive::text_oarchive_impl<CSavedGameOArchive>
{
  public:
    static constexpr unsigned int HEADER_LIBRARY_VERSION = 6;

    explicit CSavedGameOArchive(std::ostream& stream);

  protected:
    friend class boost::archive::detail::interface_oarchive<CSavedGameOArchive>;
    friend class boost::archive::basic_text_oarchive<CSavedGameOArchive>;
    friend class boost::archive::save_access;

    template <class T> void save_override(T& value)
    {
        boost::archive::basic_text_oarchive<CSavedGameOArchive>::save_override(value);
    }
    void save_override(const boost::archive::object_id_type& value)
    {
        boost::archive::detail::common_oarchive<CSavedGameOArchive>::save_override(value);
    }
};
} // namespace Zell::Internal
