#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A picture's mip levels as the picture threads would make them, premultiplied, baked beside its file (the file's
/// name with `kSuffix`) for the pictures of the first frame: reading them takes a sixth of decoding the file, which
/// matters where the launch has one processor. The layout, all little-endian: the eight bytes of `kMagic`, then the
/// width and height of the finest level and the count of levels, each as 32 bits, then the density as a 32-bit float,
/// then each level's pixels, four bytes each, rows from the top, the finest first and each next one `halve`d from it.
struct BakedLevels {
    static constexpr const char* kSuffix = ".levels";
    static constexpr char kMagic[8] = {'P', 'M', 'L', 'E', 'V', 'E', 'L', 'S'};

    /// Of the levels that a picture of that size keeps once `leaveOut` of its finest are left out and `halvings` are
    /// made, as the picture threads make them: the index of the first and how many.
    struct Range {
        int first = 0;
        int count = 1;
    };
    static Range keep(int width, int height, int leaveOut, int halvings);

    /// The levels of `range`, from the file; nothing when it is missing, cut short or of another picture than one of
    /// that size and density. Any thread.
    static std::optional<std::vector<Image>> read(const std::string& path, int width, int height, float density,
                                                  Range range);
};

}  // namespace engine
