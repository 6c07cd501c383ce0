/*
 * Generates the XML reading and writing of a scene record from its field list.
 */
#include "generated/MScene.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MScene, ZELL_FIELDS_MScene)
} // namespace Generated
