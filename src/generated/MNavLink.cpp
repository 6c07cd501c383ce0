/*
 * Forms the navigation link's Read and Write from its field list.
 */
#include "generated/MNavLink.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MNavLink, ZELL_FIELDS_MNavLink)
} // namespace Generated
