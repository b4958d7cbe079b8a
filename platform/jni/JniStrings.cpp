/*
 * Copies text and bytes between C++ and Java. Text crosses as a UTF-8 byte array, so both text
 * functions build on the byte functions, and each keeps its temporary references in a frame of its
 * own.
 */
#include "platform/jni/JniStrings.h"

using namespace engine;

namespace velko {
namespace {

// `toJavaString` needs all four: the class, the byte array, the charset's name and the result.
constexpr jint kLocalReferences = 4;

}  // namespace

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    // After an exception the array must not be used. The exception stays pending for the caller to
    // find.
    const Bytes bytes = env->ExceptionCheck() ? Bytes() : fromJavaBytes(env, array);
    env->PopLocalFrame(nullptr);
    return std::string(asText(bytes));
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID construct = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jbyteArray bytes = toJavaBytes(env, asBytes(text));
    const jobject result = bytes ? env->NewObject(type, construct, bytes, env->NewStringUTF("UTF-8")) : nullptr;
    // Frees the temporaries and carries the result over into the caller's frame as a new
    // reference; null stays null.
    return static_cast<jstring>(env->PopLocalFrame(result));
}

Bytes fromJavaBytes(JNIEnv* env, jbyteArray array) {
    Bytes bytes(array ? env->GetArrayLength(array) : 0);
    if (!bytes.empty()) {
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    }
    return bytes;
}

jbyteArray toJavaBytes(JNIEnv* env, ByteView bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(size);
    if (array && size > 0) env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

}  // namespace velko
