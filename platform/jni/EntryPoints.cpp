// Everything that libtrundle.so exports; exports.map keeps the rest hidden.

#include <dlfcn.h>
#include <jni.h>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/app/Startup.h"
#include "game/services/JavaEntries.h"
#include "platform/jni/JniJavaSide.h"
#include "platform/jni/JniStrings.h"

using namespace engine;

namespace {

// `enter` picks the conversion by the argument's type. There are only these two, and a jboolean or
// jlong would quietly convert to jint, so a new kind of argument needs an overload of its own.
std::string fromJava(JNIEnv* env, jstring text) {
    return velko::fromJavaString(env, text);
}
int fromJava(JNIEnv*, jint number) {
    return number;
}

// `enter` picks among these by the result type of the game's function.
jboolean toJava(JNIEnv*, bool flag) {
    return flag;
}
jint toJava(JNIEnv*, int number) {
    return number;
}
jstring toJava(JNIEnv* env, const std::string& text) {
    return velko::toJavaString(env, text);
}
// No value becomes a Java null, so the Java side has to expect one from such an entry.
jstring toJava(JNIEnv* env, const std::optional<std::string>& text) {
    return text ? toJava(env, *text) : nullptr;
}

/// Calls into the game with converted arguments and converts its answer. No C++ exception may unwind through Java.
template <class Result, class... Params, class... Args>
auto enter([[maybe_unused]] JNIEnv* env, Result (*function)(Params...), Args... args) {
    if constexpr (std::is_void_v<Result>) {
        log::containing("call from Java", [&] { function(fromJava(env, args)...); });
    } else {
        // Set before the call, so that a function that throws leaves Java with false, 0, an empty
        // text or null.
        Result result{};
        log::containing("call from Java", [&] { result = function(fromJava(env, args)...); });
        return toJava(env, result);
    }
}

/// The running program is the VM, so the assets are looked for beside this library's folder instead.
void locateFolders() {
    // `dladdr` finds the library that holds the given address, here this function's own. A library
    // in lib/arm64/ leads to lib/arm64/../assets. If the lookup fails, the asset root stays as it
    // was.
    if (Dl_info library; dladdr(reinterpret_cast<void*>(&locateFolders), &library)) {
        files::setAssetRoot(files::directory(library.dli_fname) + "../assets");
    }
    // Needs the Java side to be installed already; without it the answer is empty, and the
    // writable path is left alone.
    const auto writable = velko::callStatic<std::string>(velko::kEngineClass, "getWritablePath");
    if (!writable.empty()) files::setWritablePath(writable);
}

}  // namespace

extern "C" {

/// The start-up hook.
JNIEXPORT void engine_app_init(JNIEnv* env) {
    log::debug("[main] %s", __func__);
    // Static, because `setJavaSide` does not own the object and later calls still go through its
    // pointer.
    static Immortal<velko::JniJavaSide> java(env);
    // The order matters: finding the folders already asks Java for one, and the game starts only
    // once both are set.
    velko::setJavaSide(java.get());
    locateFolders();
    // An exception while starting is held back here too, so the library still loads.
    enter(env, startApplication);
}

// The VM calls this while it loads the library, on the loading thread, so the whole start-up
// happens inside that load. Returning JNI_ERR makes the load fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine_app_init(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}

// com.qalmet.velko.Velko

JNIEXPORT jboolean Java_com_qalmet_velko_Velko_isMusicOn(JNIEnv* env, jclass) {
    // The VM finds these functions by name alone: "Java_", then the package, class and method with
    // underscores for dots. Renaming or moving the Java method without its function here fails
    // only when Java first calls it. The jclass argument means that the method is static in Java.
    return enter(env, entry::isMusicOn);
}

JNIEXPORT jstring Java_com_qalmet_velko_Velko_getUserToken(JNIEnv* env, jclass) {
    return enter(env, entry::getUserToken);
}

JNIEXPORT jint Java_com_qalmet_velko_Velko_getUserId(JNIEnv* env, jclass) {
    return enter(env, entry::getUserId);
}

JNIEXPORT jstring Java_com_qalmet_velko_Velko_getPrivacyUrl(JNIEnv* env, jclass) {
    return enter(env, entry::getPrivacyUrl);
}

JNIEXPORT void Java_com_qalmet_velko_Velko_openUrl(JNIEnv* env, jclass, jstring url) {
    enter(env, entry::openUrl, url);
}

// All four are texts, so the compiler would not notice two of them swapped; their order must match
// both the Java declaration and the game's function.
JNIEXPORT void Java_com_qalmet_velko_Velko_onFacebookSignInRsp(JNIEnv* env, jclass, jstring uid, jstring accessToken,
                                                               jstring name, jstring avatar) {
    enter(env, entry::onFacebookSignInRsp, uid, accessToken, name, avatar);
}

// Takes an ID token where the Facebook answer has an access token.
JNIEXPORT void Java_com_qalmet_velko_Velko_onGoogleSignInRsp(JNIEnv* env, jclass, jstring uid, jstring idToken,
                                                             jstring name, jstring avatar) {
    enter(env, entry::onGoogleSignInRsp, uid, idToken, name, avatar);
}

JNIEXPORT void Java_com_qalmet_velko_Velko_trackFirebaseToken(JNIEnv* env, jclass, jstring token) {
    enter(env, entry::trackFirebaseToken, token);
}

JNIEXPORT void Java_com_qalmet_velko_Velko_trackFirebaseAnalyticsId(JNIEnv* env, jclass) {
    enter(env, entry::trackFirebaseAnalyticsId);
}

JNIEXPORT jstring Java_com_qalmet_velko_Velko_getAdjustEventToken(JNIEnv* env, jclass, jstring eventName) {
    return enter(env, entry::getAdjustEventToken, eventName);
}

JNIEXPORT void Java_com_qalmet_velko_Velko_reportVOEvent(JNIEnv* env, jclass, jstring name) {
    enter(env, entry::reportVOEvent, name);
}

// Has a name of its own: if it were a native overload of `reportVOEvent`, both exported names
// would need their argument types appended.
JNIEXPORT void Java_com_qalmet_velko_Velko_reportVOEventWithParams(JNIEnv* env, jclass, jstring name, jstring params) {
    enter(env, entry::reportVOEventWithParams, name, params);
}

JNIEXPORT jboolean Java_com_qalmet_velko_Velko_isInstallReferrerReported(JNIEnv* env, jclass) {
    return enter(env, entry::isInstallReferrerReported);
}

JNIEXPORT void Java_com_qalmet_velko_Velko_reportInstallReferrer(JNIEnv* env, jclass, jstring details) {
    enter(env, entry::reportInstallReferrer, details);
}

// Brings the later answer to `velko::pickImage`.
JNIEXPORT void Java_com_qalmet_velko_Velko_onImagePicked(JNIEnv* env, jclass, jstring path, jint code) {
    enter(env, entry::onImagePicked, path, code);
}

// Brings the later answer to `velko::saveImageToGallery`.
JNIEXPORT void Java_com_qalmet_velko_Velko_onImageSaved(JNIEnv* env, jclass, jint code) {
    enter(env, entry::onImageSaved, code);
}

// com.qalmet.ad.AdProvider

JNIEXPORT jboolean Java_com_qalmet_ad_AdProvider_isRewardAd(JNIEnv* env, jclass, jint placementId) {
    // A failure inside the game answers false, so the placement then counts as one without a
    // reward.
    return enter(env, entry::isRewardAd, placementId);
}

// The stages of a reward ad are passed on one by one; nothing here checks that they come in order.
JNIEXPORT void Java_com_qalmet_ad_AdProvider_onRewardAdStarted(JNIEnv* env, jclass) {
    enter(env, entry::onRewardAdStarted);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onRewardAdShowing(JNIEnv* env, jclass) {
    enter(env, entry::onRewardAdShowing);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onRewardAdCompleted(JNIEnv* env, jclass) {
    enter(env, entry::onRewardAdCompleted);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onRewardAdClosed(JNIEnv* env, jclass) {
    enter(env, entry::onRewardAdClosed);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onRewardAdFailed(JNIEnv* env, jclass) {
    enter(env, entry::onRewardAdFailed);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onInterstitialShowing(JNIEnv* env, jclass) {
    enter(env, entry::onInterstitialShowing);
}

JNIEXPORT void Java_com_qalmet_ad_AdProvider_onInterstitialClosed(JNIEnv* env, jclass) {
    enter(env, entry::onInterstitialClosed);
}

// com.qalmet.ad.OpenAd

JNIEXPORT void Java_com_qalmet_ad_OpenAd_onOpenAdClosed(JNIEnv* env, jclass) {
    // Belongs to another Java class than the interstitial's close, and reaches the game through a
    // separate function.
    enter(env, entry::onOpenAdClosed);
}

// com.qalmet.ad.VelkoAds

JNIEXPORT jboolean Java_com_qalmet_ad_VelkoAds_isAdEnabled(JNIEnv* env, jclass) {
    return enter(env, entry::isAdEnabled);
}

// An int, unlike `isAdEnabled`. The exported name does not hold the return type, so nothing at
// link time would notice if this and the Java declaration differed.
JNIEXPORT jint Java_com_qalmet_ad_VelkoAds_canShowOpenAd(JNIEnv* env, jclass) {
    return enter(env, entry::canShowOpenAd);
}

JNIEXPORT jint Java_com_qalmet_ad_VelkoAds_getInstalledDays(JNIEnv* env, jclass) {
    // Gives 0 days when the game's function throws.
    return enter(env, entry::getInstalledDays);
}

}  // extern "C"
