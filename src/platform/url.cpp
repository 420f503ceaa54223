/*
 * Encodes text for a URL query and checks the form of a web service host without resolving or
 * contacting it. The host check strips the scheme, splits off a port if there is one, and accepts
 * the remainder as a bracketed address or a dotted name.
 */
#include <charconv>

#include "platform/https_client.h"

namespace tq::platform {
namespace {

bool IsAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // A plain char may be negative from 0x80 up; unsigned keeps u >> 4 within 0..15. The byte
        // 0xE9 becomes "%E9".
        const auto u = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

namespace {

bool IsHostName(std::string_view name) {
    if (name.empty() || name.size() > 253) return false;
    size_t label = 0;
    // Runs one step past the last character so that the end closes the last label as a dot does. A
    // trailing dot leaves an empty label and is refused.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '.') {
            // Labels of 1..63 letters, digits and hyphens, not beginning or ending with a hyphen.
            if (label == 0 || label > 63) return false;
            if (name[i - label] == '-' || name[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        if (!IsAsciiAlnum(name[i]) && name[i] != '-') return false;
        ++label;
    }
    return true;
}

bool IsBracketedIpv6(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    for (const char c : host.substr(1, host.size() - 2))
        if (!IsHexDigit(c) && c != ':' && c != '.') return false;
    return true;
}

}  // namespace

bool IsWebServiceHost(std::string_view host) {
    constexpr std::string_view kScheme = "https://";
    if (!host.starts_with(kScheme)) return false;
    std::string_view rest = host.substr(kScheme.size());
    std::string_view name = rest;
    const size_t close = rest.rfind(']');
    const size_t colon = rest.rfind(':');
    // A colon inside the brackets belongs to the address: "[::1]" has no port, while "[::1]:8443"
    // splits at the colon after the bracket.
    if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
        name = rest.substr(0, colon);
        const std::string_view port = rest.substr(colon + 1);
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars stops quietly at the first non-digit, so "80/x" yields 80; comparing end with
        // the end of the text refuses it.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 ||
            value > 65535 || port.front() == '+')
            return false;
    }
    return IsBracketedIpv6(name) || IsHostName(name);
}

}  // namespace tq::platform
