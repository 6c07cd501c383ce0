/*
 * Expands the modifier's field table into its Read and Write.
 */
#include "particles/MModifier.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MModifier, ZELL_FIELDS_MModifier)
} // namespace Generated
