/*
 * Finds a registered method by class, name and signature and runs it at once, while answers meant
 * for later go through the scheduler.
 */
#include "host/java/JavaMethods.h"

#include "engine/scene/Scheduler.h"

using engine::Scheduler;

namespace host {
namespace {

constexpr float kReplySeconds = 0.05f;

}  // namespace

JavaMethods::~JavaMethods() {
    // Replies still waiting are dropped, so none runs after its owner is gone.
    Scheduler::get().unscheduleAll(this);
}

std::optional<velko::JavaValue> JavaMethods::call(const velko::JavaCall& call) const {
    const auto method = _methods.find(keyOf(call.className, call.method, call.signature));
    if (method == _methods.end()) return std::nullopt;
    return method->second(call.arguments);
}

void JavaMethods::replyLater(std::function<void()> reply) {
    Scheduler::get().scheduleOnce(std::move(reply), this, kReplySeconds, "reply" + std::to_string(++_replies));
}

}  // namespace host
