#pragma once
#include <limits>
#include <type_traits>

namespace tq {

// Adds 1 unless the counter is at its type's maximum: a counter that grows every second or
// tick stays there instead of overflowing, whatever value a record brought in.
template <class Int>
    requires std::is_integral_v<Int>
void SaturatingIncrement(Int& counter) {
    if (counter < std::numeric_limits<Int>::max()) ++counter;
}

}  // namespace tq
