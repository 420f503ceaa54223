#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::platform {

// 32 lowercase hexadecimal digits of the MD5 of the bytes.
std::string Md5Hex(std::string_view bytes);
// The raw SHA-256 digest of the bytes.
std::array<uint8_t, 32> Sha256(std::string_view bytes);
// 64 lowercase hexadecimal digits of the SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);

// 64 lowercase hexadecimal digits of the HMAC-SHA256 of the bytes under the key.
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
// The bytes as lowercase hexadecimal digits, two per byte.
std::string HexLower(std::string_view bytes);

// Fills the buffer from the system's cryptographically secure generator; throws when it has none.
void SecureRandomBytes(uint8_t* bytes, size_t count);

}  // namespace tq::platform
