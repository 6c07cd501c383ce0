#pragma once

#include "generated/MItem.h"

namespace Zell
{
// An inventory item of the item tree; its Read is the record's.
class CInventoryItem : public Generated::MItem
{
};
} // namespace Zell
