/*
 * On the first test SetUp starts the VM through startVm and builds velko's Java side on its
 * JNIEnv; later tests install that same object again.
 */
#include "tests/jni/JvmFixture.h"

#include "engine/core/Immortal.h"
#include "platform/jni/JniJavaSide.h"

/// The VM faults on purpose and frees nothing, and the library holds its own copy of the engine.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0:detect_odr_violation=0";
}

namespace {

JNIEnv* startVm() {
    const char* classPath = "-Djava.class.path=" TEST_CLASSES;
    // -Xcheck:jni makes the VM check how JNI is used, and the small heap lets leaked references
    // show quickly.
    const char* texts[] = {"-Xcheck:jni", "-Xint", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData", classPath};
    std::vector<JavaVMOption> options;
    for (const char* text : texts) options.push_back({const_cast<char*>(text)});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    // Both stay null if the VM can't be created, which SetUp then reports.
    JavaVM* vm = nullptr;
    void* env = nullptr;
    JNI_CreateJavaVM(&vm, &env, &arguments);
    return static_cast<JNIEnv*>(env);
}

}  // namespace

void JvmFixture::SetUp() {
    // A JNIEnv is valid only on its own thread, so the tests must all run on the one that started
    // the VM.
    static JNIEnv* const env = startVm();
    ASSERT_NE(env, nullptr);
    static engine::Immortal<velko::JniJavaSide> java(env);
    velko::setJavaSide(java.get());
}
