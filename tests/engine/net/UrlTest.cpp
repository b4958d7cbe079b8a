/*
 * Checks how Url takes an address apart, which hosts count as this machine, and how percent
 * encoding treats reserved and multi-byte characters.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

using namespace engine;

TEST(Url, SplitsSchemeHostAndPath) {
    const struct {
        const char *text, *scheme, *host, *path;
    } cases[] = {
        {"https://a.example:8/x//y/?q=1#f", "https", "a.example", "/x//y/"},
        {"app://b", "app", "b", ""},
        {"app://b/", "app", "b", "/"},
        {"app:///b/A%20", "app", "", "/b/A%20"},
        {"/b/c", "", "", "/b/c"},
        {"b/c", "", "", "b/c"},
    };
    for (const auto& expected : cases) {
        const auto url = Url::parse(expected.text);
        ASSERT_TRUE(url) << expected.text;
        EXPECT_EQ(url->scheme, expected.scheme);
        EXPECT_EQ(url->host, expected.host);
        EXPECT_EQ(url->path, expected.path) << expected.text;
    }
    EXPECT_FALSE(Url::parse("http://a b/"));
}

TEST(Url, OnlyThisMachineIsLoopback) {
    for (const char* text : {"http://127.0.0.1:80/", "http://localhost/", "http://[::1]/"}) {
        EXPECT_TRUE(Url::parse(text)->isLoopback()) << text;
    }
    // In the second, what stands before the @ is user information, so the host is example.org.
    for (const char* text : {"http://127.0.0.1.example/", "http://127.0.0.1@example.org/", "http://10.0.0.1/"}) {
        EXPECT_FALSE(Url::parse(text)->isLoopback()) << text;
    }
}

TEST(Url, PercentEncodingMakesOneSegment) {
    // The two UTF-8 bytes of é are escaped one by one, while dots and the tilde stay.
    EXPECT_EQ(percentEncode("a/../b?c é\r\n~"), "a%2F..%2Fb%3Fc%20%C3%A9%0D%0A~");
    // A plus stays a plus, lower-case hex digits count, and %zz, which is no hex number, passes
    // through unchanged.
    EXPECT_EQ(percentDecode("a%2Fb+%C3%a9%zz"), "a/b+é%zz");
}
