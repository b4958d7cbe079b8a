#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/Bytes.h"

namespace velko {

inline constexpr const char* kVelkoClass = "com/qalmet/velko/Velko";
inline constexpr const char* kAdsClass = "com/qalmet/ad/VelkoAds";
/// The engine's own Java helper, which knows the display's cut-outs and the app's writable folder.
inline constexpr const char* kEngineClass = "com/qalmet/engine/Helper";

/// What can cross the boundary. The empty alternative stands for void and for null; texts are UTF-8.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, engine::Bytes, std::vector<int>>;

/// One call of a static Java method.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;  ///< In JNI's notation, such as "(ILjava/lang/String;)V".
    std::vector<JavaValue> arguments;
};

/// The app around the library: a Java VM on a phone, the host on a desktop.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Nothing when there is no such method or it threw. Called on the main thread, and for device data and analytics
    /// on others too.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;
};

/// Not owned. Without one, as in most tests, every call does nothing and answers zero, false or empty.
void setJavaSide(JavaSide* side);

/// Passes a call on to the installed side, and logs it when it fails.
JavaValue callJava(const JavaCall& call);

/// The signature's letters for a C++ type.
template <class T>
constexpr const char* kJavaDescriptor = nullptr;
template <>
inline constexpr const char* kJavaDescriptor<void> = "V";
template <>
inline constexpr const char* kJavaDescriptor<bool> = "Z";
template <>
inline constexpr const char* kJavaDescriptor<int> = "I";
template <>
inline constexpr const char* kJavaDescriptor<std::int64_t> = "J";
template <>
inline constexpr const char* kJavaDescriptor<float> = "F";
template <>
inline constexpr const char* kJavaDescriptor<double> = "D";
template <>
inline constexpr const char* kJavaDescriptor<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* kJavaDescriptor<engine::Bytes> = "[B";
template <>
inline constexpr const char* kJavaDescriptor<std::vector<int>> = "[I";

template <class Result, class... Args>
std::string javaSignature() {
    static_assert(kJavaDescriptor<Result> && (... && kJavaDescriptor<Args>), "This type cannot cross to Java");
    return (std::string("(") + ... + kJavaDescriptor<Args>)+")" + kJavaDescriptor<Result>;
}

/// Calls a static method whose signature follows from the types. A failed call or a null gives `Result()`.
template <class Result, class... Args>
Result callStatic(const char* className, const char* method, const Args&... args) {
    [[maybe_unused]] JavaValue answer =
        callJava({className, method, javaSignature<Result, Args...>(), {JavaValue(args)...}});
    if constexpr (!std::is_void_v<Result>) {
        Result* result = std::get_if<Result>(&answer);
        return result ? std::move(*result) : Result();
    }
}

}  // namespace velko
