#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "platform/bridge/JavaSide.h"

namespace velko {

/// Makes the bridge's calls in a Java VM. Any thread may call: it is attached on its first call, and detached when it
/// ends. An exception from Java is printed and counts as a failed call. It holds its classes for the life of the VM.
class JniJavaSide final : public JavaSide {
public:
    /// Must run on a thread that came from Java: on a phone, no other can see the app's classes.
    explicit JniJavaSide(JNIEnv* env);

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    JNIEnv* attachThisThread() const;
    std::optional<JavaValue> callInFrame(JNIEnv* env, const JavaCall& call) const;

    JavaVM* _vm = nullptr;
    std::map<std::string, jclass> _classes;
};

}  // namespace velko
