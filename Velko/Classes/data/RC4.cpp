/*
 * Shuffles a table of all 256 byte values by the key, then draws stream bytes from it while
 * shuffling further.
 */
#include "Velko/Classes/data/RC4.h"

#include <numeric>

namespace orrin {

RC4::RC4(engine::ByteView key) {
    std::iota(_sbox.begin(), _sbox.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < _sbox.size(); ++i) {
        // The key repeats over the 256 steps; an empty one would divide by zero here.
        j += _sbox[i] + key[i % key.size()];
        std::swap(_sbox[i], _sbox[j]);
    }
}

engine::Bytes RC4::KeyStream(int size) {
    engine::Bytes stream(std::max(size, 0));
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (std::uint8_t& byte : stream) {
        j += _sbox[++i];
        std::swap(_sbox[i], _sbox[j]);
        byte = _sbox[static_cast<std::uint8_t>(_sbox[i] + _sbox[j])];
    }
    return stream;
}

}  // namespace orrin
