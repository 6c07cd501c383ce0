/*
 * Defines the animator record's Read and Write through its field list.
 */
#include "generated/MEffectBase.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MEffectBase, ZELL_FIELDS_MEffectBase)
} // namespace Generated
