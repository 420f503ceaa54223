/*
 * Decides which user names, device identifiers and use counts are accepted, and words the login
 * answer. The name check walks the text once, taking one ASCII byte or one three-byte UTF-8
 * sequence per step, and fails at the first byte that fits neither. No state is kept between
 * calls.
 */
#include "account_rules.h"

#include <charconv>

namespace tq::account {

namespace {

bool IsAsciiNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '@';
}

// The three-byte sequence at s[i] as a code point, or 0 when it is not one.
char32_t ThreeByteCodePoint(std::string_view s, size_t i) {
    if (i + 2 >= s.size()) return 0;
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]),
               c = static_cast<unsigned char>(s[i + 2]);
    if ((a & 0xF0) != 0xE0 || (b & 0xC0) != 0x80 || (c & 0xC0) != 0x80) return 0;
    const char32_t cp = ((a & 0x0F) << 12) | ((b & 0x3F) << 6) | (c & 0x3F);
    // Smaller values are overlong forms of shorter encodings; 0 lies outside IsIdeograph's ranges,
    // so a failed decode ends in refusal.
    return cp >= 0x800 ? cp : 0;
}

bool IsIdeograph(char32_t cp) { return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF); }

}  // namespace

bool IsUserName(std::string_view name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++characters) {
        if (IsAsciiNameCharacter(name[i])) {
            ++i;
        } else if (IsIdeograph(ThreeByteCodePoint(name, i))) {
            i += 3;
        } else {
            return false;
        }
    }
    // Counts characters, not bytes: 32 ideographs fill 96 bytes and still pass.
    return characters >= 1 && characters <= 32;
}

bool IsDeviceId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::optional<int32_t> ReadUses(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign and stops quietly at trailing text, so "-1" is caught by the
    // range test and "5x" by the end test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 1'000'000)
        return std::nullopt;
    return value;
}

std::string LoginSucceeded(int32_t uses) { return std::string(kLoginSuccess) + " " + std::to_string(uses); }

}  // namespace tq::account
