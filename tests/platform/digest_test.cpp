#include "platform/digest.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// Published vectors: RFC 1321 appendix A.5 for MD5, FIPS 180-2 appendix B for SHA-256.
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

TEST(DigestTest, Sha256RawBytesMatchTheHex) {
    const auto raw = Sha256("abc");
    EXPECT_EQ(raw[0], 0xba);
    EXPECT_EQ(raw[1], 0x78);
    EXPECT_EQ(raw[31], 0xad);
}

}  // namespace
}  // namespace tq::platform
