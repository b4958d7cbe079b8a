#pragma once

#include <string_view>

namespace stress {

/// Hands bytes to one of the game's readers, and then uses what came of them the way the game would.
using FuzzTarget = void (*)(std::string_view input);

/// Launches the game, in a save of its own inside the working directory, and answers the target that the environment's
/// TRUNDLE_FUZZ names: level, layout, action, link, zip or reply. Ends the program when there is no such target.
FuzzTarget startFuzzTarget();

}  // namespace stress
