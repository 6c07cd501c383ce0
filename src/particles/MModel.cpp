/*
 * Expands the model's field table into its Read and Write.
 */
#include "particles/MModel.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MModel, ZELL_FIELDS_MModel)
} // namespace Generated
