#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orrin {

/// Asks for the pictures of what is about to come, so that they are decoded and on the GPU by the time it comes and
/// it need not wait for them (`engine::PictureGate`). Each name is a layout (".xml"), a particle effect (".plist"), a
/// skeletal animation (".json") or a picture, a sprite frame's or a file's. What is made to find them out is let go at
/// once. Nothing in a program that does not decode ahead.
void askForPictures(std::initializer_list<std::string_view> names);
void askForPictures(const std::vector<std::string>& names);

}  // namespace orrin
