/*
 * Takes the calls that the game makes through the bridge and passes them to handlers registered by
 * name, some here and some in the analytics, ads, media and device parts. It also keeps the remote
 * configuration in two layers, current values and the defaults from the game's file, with a cache
 * of the ints already read. Calls may come from other threads, so a mutex guards the
 * configuration. Setters choose how later requests end, and the take methods hand over what was
 * collected and empty it.
 */
#include "host/java/DesktopJava.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TaskQueue.h"
#include "engine/io/WholeNumbers.h"
#include "engine/net/Url.h"
#include "game/services/JavaEntries.h"
#include "host/java/AnalyticsRecord.h"
#include "host/java/DesktopAds.h"
#include "host/java/DesktopMedia.h"
#include "host/java/DeviceCalls.h"
#include "host/java/JavaMethods.h"
#include "host/java/SignInProfiles.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace host {
namespace {

using Text = const std::string&;

// A remote value has no type of its own: whoever reads it says what they want it as.

/// A whole number that fits an int, also when it is written as a text ("15"); a boolean is 0 or 1, and an unset value
/// 0. Nothing for anything else ("abc", "1.5", "99999999999"), which `rule` says.
std::optional<int> configAsInt(const Json& value, std::string_view key, const WholeRule& rule) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>();
    // "15" parses to the number 15 and is accepted. "abc" does not parse, so the text itself goes
    // to the reader, which refuses it and can name it in its line.
    const auto text = tryGet<std::string>(value);
    // As JSON, a text of digits is the number, and one of anything else no number, which the reader refuses.
    const auto number = readWholeNumber(text ? tryParseJson(*text).value_or(value) : value, key, rule);
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

// A text comes back without quotes, anything else as its JSON: 15 as "15", true as "true".
std::string configAsText(const Json& value) {
    return value.is_null() ? std::string() : tryGet<std::string>(value).value_or(dumpJson(value));
}

}  // namespace

// Members are made in the order of the header, so the method table exists before the parts that
// register in it, and is destroyed after them.
DesktopJava::DesktopJava(Options options)
    : _options(options),
      _methods(std::make_unique<JavaMethods>()),
      _analytics(std::make_unique<AnalyticsRecord>(*_methods, !options.interactive)),
      _ads(std::make_unique<DesktopAds>(*_methods, options)),
      _media(std::make_unique<DesktopMedia>(*_methods, options.interactive)),
      _config(std::make_unique<Json>(Json::object())),
      _defaults(std::make_unique<Json>(Json::object())),
      _profiles(std::make_unique<SignInProfiles>(files::getWritablePath() + "profiles")) {
    if (const auto defaults = tryParseJson(files::readText("config/remote_config.json"))) {
        // The file's values serve both as the first overlay and as the defaults to fall back on. A
        // missing or faulty file leaves both layers empty.
        if (overlayConfig(*defaults).empty()) *_defaults = *defaults;
    }
    addDeviceCalls(*_methods, options);
    answerConfigCalls();
    answerLinkCalls();
    answerSignInCalls();
    // This comes last, as calls can arrive from here on and need every handler in place.
    velko::setJavaSide(this);
}

DesktopJava::~DesktopJava() {
    // New calls are cut off first, then the running tasks are waited for; only after that may the
    // members go.
    velko::setJavaSide(nullptr);
    TaskQueue::io().drain();  // A task may be in the middle of a call.
}

std::string DesktopJava::findConfigFault(const Json& values) {
    if (!values.is_object()) return "it is not a JSON object";
    for (const auto& [key, value] : values.items()) {
        // A text passes whatever it holds: "abc" is a valid overlay and is refused only when
        // getIntConfig reads it. A null or 1.5 is a fault at once.
        const bool isInt = value.is_number_integer() && tryGet<int>(value);
        if (!isInt && !value.is_string() && !value.is_boolean()) {
            return dumpJson(key) + " is not a whole number, a text or a boolean";
        }
    }
    return {};
}

std::string DesktopJava::overlayConfig(const Json& values) {
    std::string fault = findConfigFault(values);
    if (!fault.empty()) return fault;
    const std::lock_guard lock(_configMutex);
    // Keys that the overlay does not name keep their values. The cached ints have to go, or
    // getIntConfig would still answer with the old ones.
    _config->update(values);
    _ints.clear();
    return fault;
}

int DesktopJava::getIntConfig(const std::string& key) {
    const std::lock_guard lock(_configMutex);
    if (const auto known = _ints.find(key); known != _ints.end()) return known->second;
    static constexpr WholeRule kValue{.source = "Remote configuration", .outcome = "its default is used"};
    static constexpr WholeRule kDefault{.source = "Remote configuration's defaults", .outcome = "0 is used"};
    const std::optional<int> value = configAsInt(member(*_config, key), key, kValue);
    // With 5 in the game's file and "abc" laid over it, the answer is 5; if the file's value is
    // faulty too, it is 0. The result is cached even when it is a fallback, so the next call
    // neither parses nor logs.
    return _ints[key] = value ? *value : configAsInt(member(*_defaults, key), key, kDefault).value_or(0);
}

void DesktopJava::setAdAnswer(AdAnswer answer) {
    _ads->setAnswer(answer);
}

void DesktopJava::setSignInProfile(std::optional<std::string> name) {
    _signInProfile = std::move(name);
}

void DesktopJava::setPickedPicture(std::optional<std::string> path) {
    _media->setPickedPicture(std::move(path));
}

// This is a link coming in to the game. The bridge method of the same name goes the other way and
// ends in browse.
void DesktopJava::openLink(Text url) {
    entry::openUrl(url);
}

std::vector<DesktopJava::Event> DesktopJava::takeEvents() {
    return _analytics->takeEvents();
}

std::string DesktopJava::getUserProperty(Text name) const {
    return _analytics->getUserProperty(name);
}

std::vector<std::string> DesktopJava::takeOpenedLinks() {
    return std::exchange(_openedLinks, {});
}

std::vector<int> DesktopJava::takeAdRequests() {
    return _ads->takeRequests();
}

bool DesktopJava::isBannerShowing() const {
    return _ads->isBannerShowing();
}

std::optional<velko::JavaValue> DesktopJava::callStatic(const velko::JavaCall& call) {
    return _methods->call(call);
}

void DesktopJava::answerConfigCalls() {
    // getIntConfig takes the lock itself, and the mutex is not recursive, so this handler must not
    // hold it. The text handler below reads the values directly and has to lock.
    _methods->add("getIntConfig", [this](Text key) { return getIntConfig(key); });
    _methods->add("getStringConfig", [this](Text key) {
        const std::lock_guard lock(_configMutex);
        return configAsText(member(*_config, key));
    });
}

void DesktopJava::answerLinkCalls() {
    _methods->add("openLink", [this](Text url) { browse(url); });
    _methods->add("rateApp", velko::openMarket);
    _methods->add("rateInApp", velko::openMarket);
    // Encoding keeps characters that mean something in a URL, such as a question mark, part of the
    // id.
    _methods->add("openFbPage", [this](Text id, Text) { browse("https://www.facebook.com/" + percentEncode(id)); });
    _methods->add("openFbGroup",
                  [this](Text id, Text) { browse("https://www.facebook.com/groups/" + percentEncode(id)); });
    _methods->add("openInstagram", [this](Text page) { browse("https://www.instagram.com/" + percentEncode(page)); });
}

void DesktopJava::answerSignInCalls() {
    for (const auto& service :
         {std::pair("Facebook", &entry::onFacebookSignInRsp), std::pair("Google", &entry::onGoogleSignInRsp)}) {
        _methods->add(("signIn" + std::string(service.first)).c_str(), [this, respond = service.second] {
            // The profile is copied when the game asks, so setSignInProfile affects only later
            // requests. The service is not passed on to the profiles: one name signs in alike
            // through both.
            _methods->replyLater([this, respond, profile = _signInProfile] {
                const auto credentials = profile ? _profiles->signIn(*profile) : std::nullopt;
                // Four empty values are the answer for a cancelled sign-in.
                if (!credentials) return respond({}, {}, {}, {});
                respond(credentials->uid, credentials->token, *profile, {});
            });
        });
        _methods->add(("signOut" + std::string(service.first)).c_str(), [] {});
    }
}

void DesktopJava::browse(Text url) {
    // Noted before any check, so takeOpenedLinks also lists links that are refused or not opened.
    _openedLinks.push_back(url);
    // Links come from the server too, and the desktop would hand other schemes to all sorts of programs.
    const auto link = Url::parse(url);
    if (!link) return log::warn("Refused to open a malformed link");
    if (!link->isWeb() || !_options.interactive) return log::info("Not opening the link %s", url.c_str());
    if (SDL_OpenURL(url.c_str()) != 0) log::warn("Cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace host
