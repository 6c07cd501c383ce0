/*
 * Expands the group's field table into its Read and Write.
 */
#include "particles/MGroup.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MGroup, ZELL_FIELDS_MGroup)
} // namespace Generated
