/*
 * Creates the item record's Read and Write from its field list.
 */
#include "generated/MItem.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MItem, ZELL_FIELDS_MItem)
} // namespace Generated
