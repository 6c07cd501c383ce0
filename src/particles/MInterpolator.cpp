/*
 * Expands the interpolator's field table into its Read and Write.
 */
#include "particles/MInterpolator.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MInterpolator, ZELL_FIELDS_MInterpolator)
} // namespace Generated
