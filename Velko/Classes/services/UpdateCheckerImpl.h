#pragma once

#include <memory>

#include "Velko/Classes/services/UpdateChecker.h"
#include "engine/io/Json.h"

namespace orrin {

/// One check, from its request until its message has been shown. The reply and the game's leave to show a dialog may
/// come in either order.
class UpdateCheckerImpl : public std::enable_shared_from_this<UpdateCheckerImpl> {
public:
    /// Whether a reply holds a well-formed message that the player has not chosen to skip.
    static bool verifyResponse(const engine::Json& reply);

    void start();
    bool showIfAny(UpdateChecker::DialogFactory factory);

private:
    void onReply(const std::string& body);
    /// Ends the check when it shows the dialog, so callers hold the checker meanwhile.
    void doShowDialog();

    engine::Json _message;
    UpdateChecker::DialogFactory _factory;  ///< Empty until the game is ready.
};

}  // namespace orrin
