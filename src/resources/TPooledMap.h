#pragma once

#include <boost/pool/pool_alloc.hpp>
#include <functional>
#include <map>

namespace Zell
{
// An ordered map whose nodes come from Boost.Pool: one process-wide, locked pool per node size, growing in
// chunks of 32 nodes at first; freed nodes go back to the pool.
template <typename Key, typename Value>
using TPooledMap = std::map<Key, Value, std::less<Key>, boost::fast_pool_allocator<std::pair<const Key, Value>>>;
} // namespace Zell
