/*
 * Generates Read and Write for dependencies from their one field list.
 */
#include "generated/MDependency.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MDependency, ZELL_FIELDS_MDependency)
} // namespace Generated
