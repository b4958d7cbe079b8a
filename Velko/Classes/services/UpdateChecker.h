#pragma once

#include <functional>

namespace orrin {

class BaseUpdateDialog;

/// Asks the server whether it has a message for the player, such as "please update", and shows it once.
class UpdateChecker {
public:
    /// Makes a new, initialised dialog that has no parent yet.
    using DialogFactory = std::function<BaseUpdateDialog*()>;

    UpdateChecker() = delete;

    static void startCheck();
    /// Allows the message to be shown, now or when it arrives. True when one was waiting.
    static bool showUpdateIfAny(DialogFactory factory);
};

}  // namespace orrin
