#pragma once

#include <string>

#include "engine/io/JsonFwd.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The layout elements that show or take text. Each answers null when its node cannot be made.
namespace orrin {

engine::Label* createLabel(const engine::Json& element);
engine::Label* createBMFontLabel(const engine::Json& element);
engine::Node* createRichText(const engine::Json& element);
engine::Node* createEditBox(const engine::Json& element);

/// The attribute "font", else the game's regular or "bold" font.
std::string getFontName(const engine::Json& element);

}  // namespace orrin
