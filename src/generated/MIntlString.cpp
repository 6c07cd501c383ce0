/*
 * Produces the text record's Read and Write from its field list.
 */
#include "generated/MIntlString.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MIntlString, ZELL_FIELDS_MIntlString)
} // namespace Generated
