#pragma once

#include <string>
#include <vector>

#include "tests/support/Drive.h"

namespace test {

/// What to do when a larger reward is offered for a video. Watching needs the driver's `ads reward`.
enum class Videos { kDecline, kWatch };

/// Gets from a level that has been won, or is about to be, to the next level or stage, by touches. It takes each reward
/// on the way, and answers the class names of the dialogs that it met, in order.
/// The new level may still have start-up dialogs to show. Throws if the level fails or a dialog does not let go.
std::vector<std::string> goOnToNextLevel(Drive& game, Videos videos = Videos::kDecline);

/// Answers the dialogs that are open or about to open, until there has been none for that long. It says yes to what a
/// level offers at its start, and retries after a failure. Answers and throws as `goOnToNextLevel` does.
std::vector<std::string> passDialogs(Drive& game, double quietSeconds, Videos videos = Videos::kDecline);

}  // namespace test
