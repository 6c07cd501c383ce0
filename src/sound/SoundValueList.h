#pragma once

#include "core/Types.h"

#include <string>
#include <vector>

namespace Zell
{
struct TSoundValueEntry
{
    bool ranged = false;
    f32 low = 0.0f;
    f32 high = 0.0f;
};

// The values a sound setting is picked from, as the data writes them: "0.3/0.6;1".
struct TSoundValueList
{
    // The most recent pick; 0 before any.
    f32 last = 0.0f;
    std::vector<TSoundValueEntry> entries;
};

// Appends the entries of the text: pieces between "," and ";" (each one an entry, also an empty one),
// a piece being a value or "low/high"; numbers are read as the C library reads them, 0 when none.
void ParseSoundValueList(TSoundValueList& list, const std::string& text);

// One random value of the list from the shared generator: one number chooses the entry and one more
// the point in its range; 0 for an empty list, which draws nothing.
f32 PickSoundValue(TSoundValueList& list);
} // namespace Zell
