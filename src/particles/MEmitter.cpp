/*
 * Generates MEmitter's reading and writing from its field list.
 */
#include "particles/MEmitter.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MEmitter, ZELL_FIELDS_MEmitter)
} // namespace Generated
