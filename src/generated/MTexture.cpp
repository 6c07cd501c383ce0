/*
 * Generates the XML reading and writing of a texture record from its field list.
 */
#include "generated/MTexture.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MTexture, ZELL_FIELDS_MTexture)
} // namespace Generated
