#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is also how particle files write them.
enum class BlendFactor : uint16_t {
    kZero = 0,
    kOne = 1,
    kSrcColor = 0x300,
    kOneMinusSrcColor = 0x301,
    kSrcAlpha = 0x302,
    kOneMinusSrcAlpha = 0x303,
    kDstAlpha = 0x304,
    kOneMinusDstAlpha = 0x305,
    kDstColor = 0x306,
    kOneMinusDstColor = 0x307,
};

/// Every texture and vertex colour is premultiplied, so the source factor is nearly always one.
struct BlendFunc {
    BlendFactor src = BlendFactor::kOne;
    BlendFactor dst = BlendFactor::kOneMinusSrcAlpha;

    auto operator<=>(const BlendFunc&) const = default;

    static const BlendFunc kNormal;
    static const BlendFunc kAdditive;
    static const BlendFunc kMultiply;
    static const BlendFunc kScreen;
};

inline constexpr BlendFunc BlendFunc::kNormal{};
inline constexpr BlendFunc BlendFunc::kAdditive{BlendFactor::kOne, BlendFactor::kOne};
inline constexpr BlendFunc BlendFunc::kMultiply{BlendFactor::kDstColor, BlendFactor::kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::kScreen{BlendFactor::kOne, BlendFactor::kOneMinusSrcColor};

}  // namespace engine
