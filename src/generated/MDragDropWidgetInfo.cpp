/*
 * Supplies Read and Write for widget pairs from their field list.
 */
#include "generated/MDragDropWidgetInfo.h"

namespace Generated
{
ZELL_RECORD_READ_WRITE(MDragDropWidgetInfo, ZELL_FIELDS_MDragDropWidgetInfo)
} // namespace Generated
