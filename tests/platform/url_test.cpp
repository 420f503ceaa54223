/*
 * Checks two helpers for web requests: percent-encoding of text, and the test for an acceptable
 * service host.
 */
#include <gtest/gtest.h>

#include "platform/https_client.h"

namespace tq::platform {
namespace {

TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(PercentEncode("a b&c=d?e#f/g+h%"), "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25");
    // Encoding works on UTF-8 bytes, so each of these characters becomes three escapes.
    EXPECT_EQ(PercentEncode("玩家"), "%E7%8E%A9%E5%AE%B6");
    // The explicit length keeps the leading NUL, which would otherwise end the string at once.
    EXPECT_EQ(PercentEncode(std::string("\0\n\xFF", 3)), "%00%0A%FF");
}

TEST(IsWebServiceHost, TakesHttpsHostAndPortOnly) {
    for (const char* good : {"https://accounts.example.com", "https://127.0.0.1:8443", "https://localhost:1",
                             "https://[::1]:8443", "https://a-b.c"})
        EXPECT_TRUE(IsWebServiceHost(good)) << good;
    // Even a lone trailing slash is refused, and ports must lie in 1 to 65535.
    for (const char* bad : {"", "http://example.com", "https://", "https://example.com/", "https://example.com/x",
                            "https://example.com:0", "https://example.com:65536", "https://example.com:",
                            "https://exa mple.com", "https://user@example.com", "https://example.com?x=1",
                            "https://-a.com", "ftp://example.com", "https://example.com:+80"})
        EXPECT_FALSE(IsWebServiceHost(bad)) << bad;
}

}  // namespace
}  // namespace tq::platform
