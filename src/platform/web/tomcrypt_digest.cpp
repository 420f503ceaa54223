// The browser build's digests: libtomcrypt's MD5, SHA-256 and HMAC, byte for byte the same as
// the desktop's OpenSSL (the shared table of published vectors checks both).
#include <tomcrypt.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/digest.h"

namespace tq::platform {
namespace {

const unsigned char* Bytes(std::string_view bytes) {
    // An empty view may carry a null pointer, which the library need not accept.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

template <size_t N>
std::array<uint8_t, N> Digest(const ltc_hash_descriptor& hash, std::string_view bytes) {
    hash_state state;
    std::array<uint8_t, N> out{};
    if (hash.hashsize != N || hash.init(&state) != CRYPT_OK ||
        hash.process(&state, Bytes(bytes), static_cast<unsigned long>(bytes.size())) != CRYPT_OK ||
        hash.done(&state, out.data()) != CRYPT_OK)
        throw std::runtime_error("digest computation failed");
    return out;
}

std::string HexOf(const uint8_t* bytes, size_t count) {
    return HexLower(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    const auto digest = Digest<16>(md5_desc, bytes);
    return HexOf(digest.data(), digest.size());
}

std::array<uint8_t, 32> Sha256(std::string_view bytes) { return Digest<32>(sha256_desc, bytes); }

std::string Sha256Hex(std::string_view bytes) {
    const auto digest = Sha256(bytes);
    return HexOf(digest.data(), digest.size());
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    // HMAC finds its hash through the library's table.
    const int index = register_hash(&sha256_desc);
    std::array<uint8_t, 32> mac{};
    unsigned long length = mac.size();
    if (index < 0 ||
        hmac_memory(index, Bytes(key), static_cast<unsigned long>(key.size()), Bytes(bytes),
                    static_cast<unsigned long>(bytes.size()), mac.data(), &length) != CRYPT_OK ||
        length != mac.size())
        throw std::runtime_error("HMAC computation failed");
    return HexOf(mac.data(), mac.size());
}

void SecureRandomBytes(uint8_t* bytes, size_t count) {
    // The browser's crypto.getRandomValues, which takes at most 256 bytes a call here.
    for (size_t done = 0; done < count;) {
        const size_t n = std::min<size_t>(256, count - done);
        if (getentropy(bytes + done, n) != 0) throw std::runtime_error("no secure random bytes");
        done += n;
    }
}

}  // namespace tq::platform
