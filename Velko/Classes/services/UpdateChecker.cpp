/*
 * Asks the server for a message and shows it in a dialog that the game's factory makes. The
 * running check sits in one shared slot from `startCheck` until its dialog is on screen. The reply
 * and the factory each try to show the dialog when they arrive, and the attempt that finds both, a
 * scene and no other such dialog succeeds. That empties the slot, so a new check can start.
 */
#include "Velko/Classes/services/UpdateChecker.h"

#include <algorithm>

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/services/BaseUpdateDialog.h"
#include "Velko/Classes/services/UpdateCheckerImpl.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Immortal.h"
#include "engine/io/UserDefaults.h"

using namespace engine;

namespace orrin {
namespace {

constexpr std::size_t kMaxButtons = 3;

// Answers a reference to the slot itself, so callers can fill and empty it through this function.
std::shared_ptr<UpdateCheckerImpl>& currentCheck() {
    static Immortal<std::shared_ptr<UpdateCheckerImpl>> check;
    return *check;
}

bool isButton(const Json& entry) {
    return member(entry, "title").is_string() && member(entry, "action").is_string();
}

}  // namespace

void UpdateChecker::startCheck() {
    if (currentCheck()) return;
    currentCheck() = std::make_shared<UpdateCheckerImpl>();
    currentCheck()->start();
}

bool UpdateChecker::showUpdateIfAny(DialogFactory factory) {
    // A copy, not a reference: showing the dialog empties the slot, and without this second owner
    // the checker would be destroyed while `showIfAny` still has to read `_message`.
    const auto check = currentCheck();
    return check && check->showIfAny(std::move(factory));
}

bool UpdateCheckerImpl::verifyResponse(const Json& reply) {
    const Json& message = member(reply, "result");
    // The id is optional, and a message without one cannot be skipped. If present, it must be an
    // integer other than the one stored as skipped.
    if (message.contains("id")) {
        const auto id = tryGet<int>(message, "id");
        if (!id || *id == UserDefaults::get().getInt(kSkipUpdateKey, kNoMessageId)) return false;
    }
    // Either text may be missing, but one that is present must be a string.
    for (const char* key : {"title", "msg"}) {
        if (message.contains(key) && !message[key].is_string()) return false;
    }
    const Json& buttons = optArray(message, "buttons");
    return !buttons.empty() && buttons.size() <= kMaxButtons && std::ranges::all_of(buttons, isButton);
}

void UpdateCheckerImpl::start() {
    NetworkUtils::GET("checkUpdate?language=" + getLanguageCode(),
                      [self = shared_from_this()](bool ok, const std::string& body) {
                          if (ok) self->onReply(body);
                      });
}

bool UpdateCheckerImpl::showIfAny(UpdateChecker::DialogFactory factory) {
    _factory = std::move(factory);
    doShowDialog();
    // Tells whether a message had arrived, not whether the dialog opened: it is also true when
    // there was no scene to show it in.
    return !_message.is_null();
}

void UpdateCheckerImpl::onReply(const std::string& body) {
    const Json reply = parseJson(body);
    if (!verifyResponse(reply)) return;
    // Verification demands at least one button inside "result", so the member exists here.
    _message = reply["result"];
    doShowDialog();
}

void UpdateCheckerImpl::doShowDialog() {
    // One message at a time: a later check's waits until the one on screen is closed and the game asks again.
    constexpr const char* kKind = "update message";
    Scene* scene = getTargetScene();
    if (!_factory || _message.is_null() || !scene || isKindShown(kKind)) return;
    BaseUpdateDialog* dialog = _factory();
    if (!dialog) return;
    dialog->bindMessage(_message);
    scene->addChild(dialog, kDialogZOrder);
    setShownOfKind(kKind, dialog);
    // Reached only once the dialog is in the scene. Every earlier return leaves the message and
    // factory in place for another try.
    currentCheck().reset();
}

}  // namespace orrin
