#pragma once

#include <array>

#include "engine/io/Bytes.h"

namespace orrin {

/// The RC4 stream cipher's generator.
class RC4 {
public:
    static constexpr std::size_t kMaxKeySize = 256;

    /// The key is 1 to `kMaxKeySize` bytes long.
    explicit RC4(engine::ByteView key);

    /// The first call gives the start of the published stream. Each call stirs the state, so none repeats another.
    engine::Bytes KeyStream(int size);

private:
    std::array<std::uint8_t, 256> _sbox;
};

}  // namespace orrin
