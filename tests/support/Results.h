#pragma once

#include <string>
#include <vector>

#include "tests/support/Drive.h"

namespace test {

/// Gets from a level that has been won, or is about to be, to the next level or stage, by touches. It takes each reward
/// on the way in the form that needs no video, and answers the class names of the dialogs that it met, in order.
/// The new level may still have start-up dialogs to show. Throws if the level fails or a dialog does not let go.
std::vector<std::string> goOnToNextLevel(Drive& game);

}  // namespace test
