/*
 * Computes digests, HMACs and random bytes with OpenSSL. The plain digests share Digest, while
 * HmacSha256Hex calls the library's HMAC directly; the text forms are lowercase hexadecimal. A
 * failure reported by the library becomes a std::runtime_error, so no caller goes on with an
 * unfilled buffer.
 */
#include "platform/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace tq::platform {
namespace {

// One-shot digest through the EVP interface; the output buffer must hold the digest size.
void Digest(const EVP_MD* md, std::string_view bytes, unsigned char* out, size_t outSize) {
    unsigned int length = 0;
    // An empty view may carry a null pointer, which the library need not accept.
    const char* data = bytes.empty() ? "" : bytes.data();
    if (md == nullptr || EVP_Digest(data, bytes.size(), out, &length, md, nullptr) != 1)
        throw std::runtime_error("digest computation failed");
    // Compared only after the library has written, so outSize does not limit the write. Callers
    // must pair the algorithm with its array: 16 bytes for MD5, 32 for SHA-256.
    if (length != outSize) throw std::runtime_error("digest has an unexpected length");
}

std::string HexOf(const unsigned char* bytes, size_t count) {
    return HexLower(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    Digest(EVP_md5(), bytes, digest.data(), digest.size());
    return HexOf(digest.data(), digest.size());
}

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<uint8_t, 32> digest{};
    Digest(EVP_sha256(), bytes, digest.data(), digest.size());
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    const auto digest = Sha256(bytes);
    return HexOf(digest.data(), digest.size());
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    std::array<unsigned char, 32> mac{};
    unsigned int length = 0;
    // As in Digest, an empty key or message is passed as a valid pointer with length zero.
    const char* k = key.empty() ? "" : key.data();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
    if (HMAC(EVP_sha256(), k, static_cast<int>(key.size()), data, bytes.size(), mac.data(), &length) ==
            nullptr ||
        length != mac.size())
        throw std::runtime_error("HMAC computation failed");
    return HexOf(mac.data(), mac.size());
}

void SecureRandomBytes(uint8_t* bytes, size_t count) {
    // RAND_bytes reports failure as 0 or -1, so only exactly 1 counts as success; a plain truth
    // test would accept -1.
    if (RAND_bytes(bytes, static_cast<int>(count)) != 1) throw std::runtime_error("no secure random bytes");
}

}  // namespace tq::platform
