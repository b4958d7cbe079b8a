/*
 * Encrypts bytes by packing them into words, appending their number and mixing the words in place
 * over several rounds. Decryption undoes the rounds in reverse, then uses that number to drop the
 * padding and to notice a wrong key.
 */
#include "Velko/Classes/data/Xxtea.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace orrin {
namespace {

using Word = std::uint32_t;

constexpr Word kDelta = 0x9E3779B9;

Word roundsFor(std::size_t words) {
    // Short blocks get more rounds: 2 words take 32, and 53 or more take 6.
    return static_cast<Word>(6 + 52 / words);
}

/// What a round adds to the word at `p`, given its two neighbours.
Word mix(std::span<const Word> block, std::size_t p, Word sum, const XxteaKey& key) {
    const Word y = block[(p + 1) % block.size()];
    // Adding the size before taking 1 away keeps the index from wrapping below zero when `p` is 0.
    const Word z = block[(p + block.size() - 1) % block.size()];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p ^ (sum >> 2)) & 3] ^ z));
}

std::vector<Word> toWords(ByteView bytes) {
    // Rounds up, leaving zeros in the spare bytes: 5 bytes make 2 words.
    std::vector<Word> words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= Word{bytes[i]} << (i % 4 * 8);
    return words;
}

Bytes unpack(std::span<const Word> words, std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

XxteaKey toKey(ByteView bytes) {
    XxteaKey key{};
    std::ranges::copy(toWords(bytes.first(std::min(bytes.size(), sizeof key))), key.begin());
    return key;
}

}  // namespace

void xxteaEncryptWords(std::span<Word> block, const XxteaKey& key) {
    if (block.size() < 2) return;
    for (Word round = 1; round <= roundsFor(block.size()); ++round) {
        for (std::size_t p = 0; p < block.size(); ++p) block[p] += mix(block, p, round * kDelta, key);
    }
}

void xxteaDecryptWords(std::span<Word> block, const XxteaKey& key) {
    if (block.size() < 2) return;
    for (Word round = roundsFor(block.size()); round >= 1; --round) {
        // Runs from the last word to the first, so that each word meets the same neighbours as
        // when it was encrypted.
        for (std::size_t p = block.size(); p-- > 0;) block[p] -= mix(block, p, round * kDelta, key);
    }
}

Bytes xxtea_encrypt(ByteView plain, ByteView key) {
    std::vector<Word> block = toWords(plain);
    block.push_back(static_cast<Word>(plain.size()));
    xxteaEncryptWords(block, toKey(key));
    return unpack(block, block.size() * 4);
}

std::optional<Bytes> xxtea_decrypt(ByteView cipher, ByteView key) {
    if (cipher.empty()) return Bytes();
    std::vector<Word> block = toWords(cipher);
    xxteaDecryptWords(block, toKey(key));
    const std::size_t size = block.back();
    // For 5 bytes the block has 3 words, and (5 + 3) / 4 = 2 matches the 2 data words.
    if ((size + 3) / 4 != block.size() - 1) return std::nullopt;
    return unpack(block, size);
}

}  // namespace orrin
