/*
 * Compiles an item-drop record's three script texts into handlers, each given its own prefix and
 * the record's draguid to keep them apart.
 */
#include "scenes/CDragDropInventoryInfo.h"

#include "scenes/RecordHandlers.h"

namespace Zell
{
void CDragDropInventoryInfo::CompileHandlers(const Scripting::CScriptRef& scriptClass)
{
    CompileRecordHandler(m_DropHandler, "ITEMDROP_", draguid, scriptClass, s_drop);
    CompileRecordHandler(m_BadDropHandler, "ITEMDROP_BAD_", draguid, scriptClass, s_baddrop);
    CompileRecordHandler(m_CancelHandler, "ITEMDROP_CANCEL_", draguid, scriptClass, s_cancel);
}
} // namespace Zell
