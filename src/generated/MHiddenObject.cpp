/*
 * Builds the hidden object's Read and Write from its field list.
 */
#include "generated/MHiddenObject.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MHiddenObject, ZELL_FIELDS_MHiddenObject)
} // namespace Generated
