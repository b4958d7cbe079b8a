#pragma once

namespace engine {
class Node;
}

/// Fires confetti in from both sides of the screen, over any dialog, with the winner's fanfare.
void launchFireworks(engine::Node& scene);
