/*
 * Expands the zone's field table into its Read and Write.
 */
#include "particles/MZone.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MZone, ZELL_FIELDS_MZone)
} // namespace Generated
