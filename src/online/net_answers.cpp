/*
 * Turns bytes from the account service into text fit to show or log, and into login results and
 * counts. One strict UTF-8 decoder serves the cleaning, the filtering and the cutting by
 * characters, so they agree on where a character ends. ReadLoginAnswer cuts out the status and the
 * count text by code points and hands the latter to ReadCount. The functions share no state, and
 * the string_view results point into the caller's text, which must outlive them.
 */
#include "online/net_answers.h"

#include <charconv>
#include <cstdint>

namespace tq {

namespace {

// The length of the well-formed UTF-8 sequence at text[i] and its code point, or 0.
size_t Sequence(std::string_view text, size_t i, char32_t& cp) {
    // This read is unchecked: b(0) needs i < text.size(), which the calling loops ensure, and
    // later bytes are read only after the test against left.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const size_t left = text.size() - i;
    const unsigned char c = b(0);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n = 0;
    char32_t min = 0;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. Longer overlong
    // forms are caught by min: E0 80 80 decodes to 0, below 0x800.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (left < n) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool IsLineBreakingOrControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool IsCountWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t n = Sequence(bytes, i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character after a bad byte survives: E4 41
            // becomes U+FFFD and then A.
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string LogSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t n = Sequence(text, i, cp);
        if (n == 0) {
            // Not valid UTF-8 after all: the byte is shown as the replacement character.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (!IsLineBreakingOrControl(cp)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string_view FromCharacter(std::string_view text, size_t from) {
    size_t i = 0;
    for (size_t k = 0; k < from && i < text.size(); ++k) {
        char32_t cp = 0;
        const size_t n = Sequence(text, i, cp);
        // An ill-formed byte counts as one character, so the walk goes forward and i stops at
        // text.size() at the latest.
        i += n == 0 ? 1 : n;
    }
    return text.substr(i);
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    return text.substr(0, text.size() - FromCharacter(text, count).size());
}

std::optional<int32_t> ReadCount(std::string_view text) {
    while (!text.empty() && IsCountWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsCountWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Digits only from here: read the magnitude in 64 bits, leading zeros and all.
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // Ten digits fit 64 bits, so from_chars cannot overflow. 2147483648 passes here and fails the
    // range test below, while -2147483648 is accepted.
    if (text.size() > 10) return std::nullopt;
    int64_t magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

LoginAnswer ReadLoginAnswer(std::string_view text) {
    LoginAnswer a;
    const std::string_view status = FirstCharacters(text, 5);
    if (FromCharacter(status, 4).empty()) return a;  // shorter than the status
    a.status = std::string(status);
    if (status != kLoginSuccessStatus) {
        a.kind = LoginAnswer::Kind::Refused;
        return a;
    }
    // The count follows one separator character; the status alone, or with only the separator,
    // carries none.
    const std::string_view countText = FromCharacter(text, 6);
    // For " 登录成功,12" the status is characters 0 to 4, the comma is character 5 and the count text
    // is "12".
    if (!countText.empty()) {
        a.count = ReadCount(countText);
        if (!a.count) {
            a.status.clear();
            return a;  // a success whose count is no number is not applied
        }
    }
    a.kind = LoginAnswer::Kind::Success;
    return a;
}

}  // namespace tq
