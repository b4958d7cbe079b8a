#pragma once

namespace engine {
class Node;
}

/// Fires confetti in from both sides of the screen, over any dialog. There are the sets 0 and 1.
void fireConfettiPair(engine::Node& scene, int set);

/// Both sets, with the winner's fanfare.
void launchFireworks(engine::Node& scene);
