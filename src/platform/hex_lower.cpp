/*
 * Writes each byte as two digits, high half first: 0x0A gives "0a".
 */
#include "platform/digest.h"

namespace tq::platform {

std::string HexLower(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Without the cast, a signed char from 0x80 up would index negatively.
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0f];
    }
    return hex;
}

}  // namespace tq::platform
