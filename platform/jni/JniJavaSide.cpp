/*
 * Runs static Java methods for C++ callers, on whichever thread they call from. A call gets the
 * thread's JNI environment, opens a local reference frame, looks up class and method, turns each
 * argument into a `jvalue` and picks the JNI function by the return type in the signature. The
 * class table is filled in the constructor and only read afterwards, so threads share it without a
 * lock. A failed lookup, a failed conversion or a Java exception gives `nullopt`, and none leaves
 * an exception pending.
 */
#include "platform/jni/JniJavaSide.h"

#include "platform/jni/JniStrings.h"

namespace velko {
namespace {

/// Enough for the class, the result and every argument of the longest signature.
constexpr jint kLocalReferences = 16;

/// A VM cannot shut down while a thread that has ended is still attached.
struct Attachment {
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }

    JavaVM* vm = nullptr;
};

// Each overload has to fill the union member that fits the Java parameter, because the VM reads
// the union by the signature alone: for "(IJ)V" the first argument is read from `i` and the second
// from `j`. The objects made here are local references, which the frame in `callStatic` frees.
struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const engine::Bytes& bytes) const { return {.l = toJavaBytes(env, bytes)}; }
    jvalue operator()(const std::vector<int>& numbers) const {
        const auto size = static_cast<jsize>(numbers.size());
        const jintArray array = env->NewIntArray(size);
        // Without memory the array is null and an exception is pending, which `callInFrame` checks
        // for after each argument.
        if (array) env->SetIntArrayRegion(array, 0, size, numbers.data());
        return {.l = array};
    }

    JNIEnv* env;
};

// `object` must not be null, as `GetArrayLength` does not allow it; `invoke` sees to that. A
// descriptor other than these three gives a default value.
JavaValue fromJavaObject(JNIEnv* env, jobject object, std::string_view descriptor) {
    if (descriptor == kJavaDescriptor<std::string>) return fromJavaString(env, static_cast<jstring>(object));
    if (descriptor == kJavaDescriptor<engine::Bytes>) return fromJavaBytes(env, static_cast<jbyteArray>(object));
    if (descriptor != kJavaDescriptor<std::vector<int>>) return {};
    const auto array = static_cast<jintArray>(object);
    std::vector<int> numbers(env->GetArrayLength(array));
    env->GetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return numbers;
}

JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments, std::string_view result) {
    // One character is enough to choose: 'L' and '[' begin the objects and arrays, which share the
    // last case.
    switch (result.front()) {
        case 'V': env->CallStaticVoidMethodA(type, method, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, method, arguments);
        case 'J': return std::int64_t{env->CallStaticLongMethodA(type, method, arguments)};
        case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
        case 'D': return env->CallStaticDoubleMethodA(type, method, arguments);
        default: {
            const jobject object = env->CallStaticObjectMethodA(type, method, arguments);
            // Nothing may be read from Java while an exception is pending. A null result is still
            // a successful call: the caller gets a default value, not `nullopt`.
            return env->ExceptionCheck() || !object ? JavaValue() : fromJavaObject(env, object, result);
        }
    }
}

}  // namespace

JniJavaSide::JniJavaSide(JNIEnv* env) {
    env->GetJavaVM(&_vm);
    for (const char* name : {kVelkoClass, kAdsClass, kEngineClass}) {
        if (const jclass type = env->FindClass(name)) {
            // A local reference would end with the current native call and be of no use to other
            // threads.
            _classes[name] = static_cast<jclass>(env->NewGlobalRef(type));
            env->DeleteLocalRef(type);
        }
        // A class that is not found leaves an exception pending, which has to go before the next
        // `FindClass`. The class stays out of the table, and `callInFrame` looks for it again.
        env->ExceptionClear();
    }
}

std::optional<JavaValue> JniJavaSide::callStatic(const JavaCall& call) {
    JNIEnv* env = attachThisThread();
    if (!env) return std::nullopt;
    std::optional<JavaValue> answer;
    // A native thread never returns to Java, so nothing else would ever free its local references.
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        answer = callInFrame(env, call);
        env->PopLocalFrame(nullptr);
    }
    // Whatever failed above, even the frame itself, may have left an exception, and most JNI calls
    // are forbidden until it is cleared.
    env->ExceptionClear();
    return answer;
}

JNIEnv* JniJavaSide::attachThisThread() const {
    void* env = nullptr;
    if (_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        _vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Constructed only on a thread that was attached right here, so a thread that belongs to
        // Java is never detached by us.
        thread_local Attachment attachment;
        attachment.vm = _vm;
    }
    return static_cast<JNIEnv*>(env);
}

std::optional<JavaValue> JniJavaSide::callInFrame(JNIEnv* env, const JavaCall& call) const {
    const auto known = _classes.find(call.className);
    const jclass type = known != _classes.end() ? known->second : env->FindClass(call.className.c_str());
    const jmethodID method = type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        if (env->ExceptionCheck()) return std::nullopt;
    }
    // The lookup above has accepted the signature, so there is a ')' with a type after it: "(I)V"
    // has it at 2, and the rest from 3 is "V".
    const std::string_view result = std::string_view(call.signature).substr(call.signature.find(')') + 1);
    JavaValue answer = invoke(env, type, method, arguments.data(), result);
    if (!env->ExceptionCheck()) return answer;
    env->ExceptionDescribe();
    return std::nullopt;
}

}  // namespace velko
