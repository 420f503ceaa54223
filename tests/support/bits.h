#pragma once
#include <cstring>
#include <type_traits>

namespace tq::testing {

// std::bit_cast for the tests of both builds: the browser build's standard library (Emscripten
// 3.1.6's libc++) has no std::bit_cast yet.
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> && std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace tq::testing
