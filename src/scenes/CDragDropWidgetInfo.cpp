/*
 * Compiles a drag record's three script texts into handlers, each given its own prefix and the
 * record's draguid.
 */
#include "scenes/CDragDropWidgetInfo.h"

#include "scenes/RecordHandlers.h"

namespace Zell
{
void CDragDropWidgetInfo::CompileHandlers(const Scripting::CScriptRef& scriptClass)
{
    CompileRecordHandler(m_DropHandler, "DRAGDROP_", draguid, scriptClass, s_drop);
    CompileRecordHandler(m_BadDropHandler, "DRAGDROP_BAD_", draguid, scriptClass, s_baddrop);
    // This prefix is not built on "DRAGDROP_".
    CompileRecordHandler(m_CancelHandler, "DRAGCANCEL_", draguid, scriptClass, s_cancel);
}
} // namespace Zell
