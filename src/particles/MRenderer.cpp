/*
 * Expands the renderer's field table into its Read and Write.
 */
#include "particles/MRenderer.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MRenderer, ZELL_FIELDS_MRenderer)
} // namespace Generated
