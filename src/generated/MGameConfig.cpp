/*
 * Turns the settings list into the configuration's Read and Write.
 */
#include "generated/MGameConfig.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MGameConfig, ZELL_FIELDS_MGameConfig)
} // namespace Generated
