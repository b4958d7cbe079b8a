#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"
#include "platform/bridge/JavaSide.h"

namespace host {

class AnalyticsRecord;
class DesktopAds;
class DesktopMedia;
class JavaMethods;
class SignInProfiles;

/// How a request for an ad ends.
enum class AdAnswer {
    kPlay,    ///< A card stands in for a rewarded video, and the player may close it early.
    kReward,  ///< The video counts as watched, without a card.
    kClose,   ///< The video counts as closed early, without a card.
    kFail,    ///< No ad is to be had.
};

/// The desktop's answers to the calls that a phone's Java side would take. It is the bridge's Java side from its
/// construction, which has to come after the writable folder is set, to its destruction.
/// What it answers later, it answers in a later frame, on the main thread.
class DesktopJava final : public velko::JavaSide {
public:
    struct Options {
        /// True for a person at a window: links open in the browser, a file chooser picks pictures, the gallery is the
        /// user's pictures folder, and no analytics are kept. False for a driven run or a test, which touches nothing
        /// outside the data folder and answers alike on every machine.
        bool interactive = false;
        /// What `velko::getNetworkStatus` tells.
        bool offline = false;
        /// 0 for no banner.
        int bannerPixels = 0;
        /// When off, a request for an interstitial is ignored.
        bool interstitials = false;
    };

    struct Event {
        std::string name;
        std::string params;  ///< JSON text; "null" for an event without parameters.
    };

    explicit DesktopJava(Options options);
    DesktopJava() : DesktopJava(Options()) {}
    ~DesktopJava() override;

    /// An overlay is a JSON object whose members are whole numbers, texts or booleans. For anything else this answers a
    /// line that says what is wrong; otherwise nothing.
    static std::string findConfigFault(const engine::Json& values);
    /// Replaces remote-configuration values. A faulty overlay changes nothing, and its fault is the answer.
    std::string overlayConfig(const engine::Json& values);
    /// The value as a whole number. One that is none, or does not fit an int, counts as its default, with one line;
    /// an unset one is 0.
    int getIntConfig(const std::string& key);

    /// `kPlay` until it is set.
    void setAdAnswer(AdAnswer answer);
    /// The local profile that signs in from now on, made at its first sign-in; nothing makes the player cancel.
    /// "Player" until it is set.
    void setSignInProfile(std::optional<std::string> name);
    /// The file that the picker hands a copy of from now on; none when the player has denied the game their pictures,
    /// as a phone's settings allow. Until it is set, a driven picker is cancelled.
    void setPickedPicture(std::optional<std::string> path);

    /// A link opens the app. May come at any time after launch; the game keeps it until it is ready.
    void openLink(const std::string& url);

    /// The analytics events since the last call, oldest first.
    std::vector<Event> takeEvents();
    /// The last value that the game gave a user property; empty when it gave none.
    std::string getUserProperty(const std::string& name) const;
    /// The links that the game asked to open since the last call, whether or not a browser was started.
    std::vector<std::string> takeOpenedLinks();
    /// The placement ids that the game asked to show since the last call.
    std::vector<int> takeAdRequests();
    bool isBannerShowing() const;

    std::optional<velko::JavaValue> callStatic(const velko::JavaCall& call) override;

private:
    void answerConfigCalls();
    void answerLinkCalls();
    void answerSignInCalls();
    void browse(const std::string& url);

    const Options _options;
    std::unique_ptr<JavaMethods> _methods;
    std::unique_ptr<AnalyticsRecord> _analytics;
    std::unique_ptr<DesktopAds> _ads;
    std::unique_ptr<DesktopMedia> _media;
    std::mutex _configMutex;
    std::unique_ptr<engine::Json> _config;
    /// The values that the game's own file gives.
    std::unique_ptr<engine::Json> _defaults;
    /// Each int asked for since the last overlay, so that a faulty value is logged once.
    std::map<std::string, int, std::less<>> _ints;
    std::unique_ptr<SignInProfiles> _profiles;
    std::optional<std::string> _signInProfile = "Player";
    std::vector<std::string> _openedLinks;
};

}  // namespace host
