/*
 * Expands the cursor field list into the bodies of Read and Write.
 */
#include "generated/MCursorInfo.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MCursorInfo, ZELL_FIELDS_MCursorInfo)
} // namespace Generated
