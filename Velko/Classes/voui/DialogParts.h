#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// What gives the library's dialogs one look.
namespace voui {

constexpr engine::Color3B kDialogTextColor{51, 51, 51};
constexpr engine::Size kDialogButtonSize{508, 156};

/// `rise` above the middle of the screen, and not yet added. Null when its picture is missing.
engine::Node* makeDialogPanel(engine::Size size, float rise);
/// Shrunk to fit a panel, and not yet placed.
engine::Label* makeDialogTitle(engine::Node* panel, const std::string& title);

}  // namespace voui
