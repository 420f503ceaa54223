#include "platform/digest.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// Published vectors: RFC 1321 appendix A.5 for MD5, FIPS 180-2 appendix B for SHA-256, RFC 4231
// for HMAC-SHA256. The same table checks the desktop's OpenSSL and the browser's libtomcrypt
// (tests/web), so that save digests and device identifiers agree between the builds.
TEST(DigestTest, Md5MatchesRfc1321) {
    struct Case {
        std::string input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.input), c.hex) << '"' << c.input << '"';
}

TEST(DigestTest, Md5HashesEveryByteIncludingNulAndUtf8) {
    // The bytes after an embedded NUL must count: a C-string cut would make these equal.
    EXPECT_NE(Md5Hex(std::string("a\0b", 3)), Md5Hex("a"));
    EXPECT_EQ(Md5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
    // The salted save check hashes UTF-8 text; "中文" is e4 b8 ad e6 96 87.
    EXPECT_EQ(Md5Hex("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST(DigestTest, Sha256MatchesFips180) {
    struct Case {
        std::string input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.input), c.hex) << c.input.substr(0, 60);
}

// RFC 4231 section 4: a short key, a text key, and a key longer than the block (hashed first).
TEST(DigestTest, HmacSha256MatchesRfc4231) {
    struct Case {
        std::string key;
        std::string data;
        const char* hex;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) EXPECT_EQ(HmacSha256Hex(c.key, c.data), c.hex) << c.data;
}

TEST(DigestTest, Sha256RawBytesMatchTheHex) {
    const auto raw = Sha256("abc");
    EXPECT_EQ(raw[0], 0xba);
    EXPECT_EQ(raw[1], 0x78);
    EXPECT_EQ(raw[31], 0xad);
}

}  // namespace
}  // namespace tq::platform
