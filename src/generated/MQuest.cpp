/*
 * Makes the quest record's Read and Write from its field list.
 */
#include "generated/MQuest.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MQuest, ZELL_FIELDS_MQuest)
} // namespace Generated
