#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace orrin {

/// What the password dialog accepts. A build that wants cheats sets it before launch; left empty, nothing is accepted.
inline std::string kCheatPassword;
/// The user default that the right password sets.
inline constexpr const char* kCheatingKey = "cheating";

/// The developers' way in: a hidden gesture and a password switch cheating on, and another gesture then calls up
/// whatever the game offers. Trundle offers nothing and so starts neither.
class CheatTool {
public:
    CheatTool() = delete;

    static bool isEnabled();
    /// Watches `node` for the taps that ask for the password, until it leaves the scene. Takes over the node's exit
    /// callback. Does nothing once cheating is on, or while another node is being watched.
    static void detectEnableGuesture(engine::Node* node);
    /// Calls back for every V drawn on the screen, for the rest of the run. The first callback stays.
    static void startMonitor(std::function<void()> callback);
};

}  // namespace orrin
