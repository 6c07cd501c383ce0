/*
 * Generates the XML reading and writing of a sound record from its field list.
 */
#include "generated/MSoundEvent.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MSoundEvent, ZELL_FIELDS_MSoundEvent)
} // namespace Generated
