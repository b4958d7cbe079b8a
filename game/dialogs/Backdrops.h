#pragma once

#include <cstdint>

/// Opacities of the black behind a dialog. Set one before `DialogBase::init`: the game's own enter animation does not
/// fade the backdrop, so a later value would never show.
namespace backdrop {

constexpr uint8_t kDim = 154;
constexpr uint8_t kDark = 204;
/// For what cannot be undone.
constexpr uint8_t kGrave = 226;

}  // namespace backdrop
