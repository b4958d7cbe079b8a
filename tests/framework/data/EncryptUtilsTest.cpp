/*
 * Compares the ciphers with known results and with each other: what is encrypted must decrypt to
 * the same bytes. The EncryptUtils functions take pointers and int lengths, which run fills in
 * from views. RC4 and the word form of XXTEA are also tested directly beneath them.
 */
#include <gmock/gmock.h>

#include "Velko/Classes/data/EncryptUtils.h"
#include "Velko/Classes/data/RC4.h"
#include "Velko/Classes/data/Xxtea.h"
#include "engine/io/Digest.h"

using namespace engine;
using namespace orrin;

namespace {

// The ciphers passed in share one signature, so the type is taken from one of them.
Bytes run(decltype(EncryptUtils::RC4_Encrypt)* cipher, ByteView bytes, std::string_view key) {
    return cipher(bytes.data(), static_cast<int>(bytes.size()), key.data(), static_cast<int>(key.size()));
}

TEST(EncryptUtils, Rc4AgreesWithPublishedVectors) {
    const char* vectors[][3] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        const Bytes encrypted = run(EncryptUtils::RC4_Encrypt, asBytes(plain), key);
        EXPECT_EQ(toHex(encrypted), cipher);
        EXPECT_EQ(asText(run(EncryptUtils::RC4_Decrypt, encrypted, key)), plain);
    }
    EXPECT_TRUE(run(EncryptUtils::RC4_Encrypt, asBytes("text"), "").empty());

    // The key stream is XORed with the text: "P" is 0x50, and 0x50 ^ 0xeb gives the 0xbb that
    // opens the first vector. A second call continues the stream instead of restarting it.
    RC4 generator(asBytes("Key"));
    EXPECT_EQ(toHex(generator.KeyStream(4)), "eb9f7781");
    EXPECT_NE(toHex(generator.KeyStream(4)), "eb9f7781");
}

TEST(EncryptUtils, XxteaAgreesWithPublishedVectors) {
    std::uint32_t zeros[] = {0, 0};
    // Works in place on the array.
    xxteaEncryptWords(zeros, {});
    EXPECT_THAT(zeros, testing::ElementsAre(0x053704ab, 0x575d8c80));

    std::uint32_t keyed[] = {0, 0};
    xxteaEncryptWords(keyed, {0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0});
    EXPECT_THAT(keyed, testing::ElementsAre(0xe28be7d1, 0x8a7246c7));
}

TEST(EncryptUtils, XxteaFramesTheLengthAndPadsTheKey) {
    const std::string key = "ten bytes!";
    for (std::size_t size = 0; size <= 9; ++size) {
        const Bytes plain(size, 0xA5);
        const Bytes encrypted = run(EncryptUtils::xxtea_Encrypt, plain, key);
        // The data is padded to whole words of four bytes, and one more word holds the length: 5
        // bytes become 8 + 4 = 12.
        EXPECT_EQ(encrypted.size(), (size + 3) / 4 * 4 + 4);
        // The key counts as 16 bytes: ten given, six zeros, and whatever follows is dropped.
        EXPECT_EQ(run(EncryptUtils::xxtea_Decrypt, encrypted, key + std::string(6, '\0') + "ignored"), plain);
        EXPECT_TRUE(run(EncryptUtils::xxtea_Decrypt, encrypted, "another key").empty());
    }
    EXPECT_TRUE(run(EncryptUtils::xxtea_Decrypt, {}, key).empty());
}

}  // namespace
