/*
 * Holds the one installed Java side and sends calls through it, turning a missing side or a failed
 * call into an empty value.
 */
#include "platform/bridge/JavaSide.h"

#include <atomic>

#include "engine/core/Log.h"

namespace velko {
namespace {

std::atomic<JavaSide*> installedSide = nullptr;

}  // namespace

void setJavaSide(JavaSide* side) {
    installedSide = side;
}

JavaValue callJava(const JavaCall& call) {
    // Loaded once, so that the null check and the call see the same pointer.
    JavaSide* side = installedSide;
    if (!side) return {};
    std::optional<JavaValue> answer = side->callStatic(call);
    if (answer) return std::move(*answer);
    engine::log::error("Failed to call static Java method %s.%s%s", call.className.c_str(), call.method.c_str(),
                       call.signature.c_str());
    return {};
}

}  // namespace velko
