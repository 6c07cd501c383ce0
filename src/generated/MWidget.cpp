/*
 * Generates the XML reading and writing of a widget record from its field list.
 */
#include "generated/MWidget.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MWidget, ZELL_FIELDS_MWidget)
} // namespace Generated
