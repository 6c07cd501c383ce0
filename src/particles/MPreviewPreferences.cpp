/*
 * Expands the preview's field table into its Read and Write.
 */
#include "particles/MPreviewPreferences.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MPreviewPreferences, ZELL_FIELDS_MPreviewPreferences)
} // namespace Generated
