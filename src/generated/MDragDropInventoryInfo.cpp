/*
 * Supplies the item-drop record's Read and Write from its field list.
 */
#include "generated/MDragDropInventoryInfo.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MDragDropInventoryInfo, ZELL_FIELDS_MDragDropInventoryInfo)
} // namespace Generated
