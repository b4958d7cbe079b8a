#include "host/java/SignInProfiles.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/io/CryptoLibrary.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine;

namespace host {
namespace {

constexpr std::size_t kSecretBytes = 32;
/// Where the token's proof begins. A token of the prefix and the uid alone was once all that a profile signed in with;
/// the local server refuses that form now, since anyone who knew the name could make it.
constexpr const char* kTokenPrefix = "local-";
/// How many damaged files of profiles are kept aside at most; past that, no profile is made until they are seen to.
constexpr int kMostDamagedKept = 20;
/// Far more than the profiles of any one phone. A damaged file is read again from its start for each place where the
/// damage may begin, so a larger one is only kept aside.
constexpr std::size_t kMostSalvagedBytes = 256 << 10;

/// The profiles before the damage: those of the longest start of the file that, closed there, is an object of them.
Json readableProfiles(const std::string& text) {
    Json profiles = Json::object();
    if (text.size() > kMostSalvagedBytes) return profiles;
    for (std::size_t end = text.rfind('}'); end != std::string::npos && end > 0; end = text.rfind('}', end - 1)) {
        const std::optional<Json> start = tryParseJson(text.substr(0, end + 1) + "}");
        if (!start || !start->is_object()) continue;
        for (const auto& [name, profile] : start->items()) {
            const std::string secret = opt(profile, "secret", std::string());
            if (secret.size() == 2 * kSecretBytes) profiles[name] = {{"secret", secret}};
        }
        break;
    }
    return profiles;
}

}  // namespace

std::optional<SignInProfiles::Credentials> SignInProfiles::signIn(const std::string& name) const {
    std::string secret = findSecret(name);
    if (secret.empty()) secret = makeSecret(name);
    const std::string uid = md5Hex(name);
    const std::string proof = sha256Hex(secret + "/" + uid);
    if (secret.empty() || uid.empty() || proof.empty()) return std::nullopt;
    return Credentials{uid, kTokenPrefix + uid + "-" + proof};
}

std::optional<Json> SignInProfiles::readProfiles() const {
    const std::string aside = freeAside();
    // A file too large for any profiles is set aside unread; left where it is, it keeps any profile from being made.
    const std::optional<std::string> text = files::readStateText(_path, aside);
    if (!text) {
        if (!files::exists(_path)) return Json::object();
        log::error("The sign-in profiles in %s can neither be read nor kept aside; no profile is made", _path.c_str());
        return std::nullopt;
    }
    if (auto profiles = tryParseJson(*text); profiles && profiles->is_object()) return std::move(*profiles);

    const Json profiles = readableProfiles(*text);
    if (aside.empty() || !files::write(aside, *text, files::Access::kOwnerOnly) ||
        !files::write(_path, dumpJson(profiles), files::Access::kOwnerOnly)) {
        log::error("The sign-in profiles in %s are damaged and cannot be kept aside; no profile is made",
                   _path.c_str());
        return std::nullopt;
    }
    log::error("The sign-in profiles in %s were damaged; they are kept in %s, and the %zu that could be read stay",
               _path.c_str(), aside.c_str(), profiles.size());
    return profiles;
}

std::string SignInProfiles::freeAside() const {
    std::string aside = _path + ".damaged";
    for (int next = 2; files::exists(aside) && next <= kMostDamagedKept; ++next) {
        aside = _path + ".damaged-" + std::to_string(next);
    }
    return files::exists(aside) ? std::string() : aside;
}

std::string SignInProfiles::findSecret(const std::string& name) const {
    const std::optional<Json> profiles = readProfiles();
    return profiles ? opt(member(*profiles, name), "secret", std::string()) : std::string();
}

std::string SignInProfiles::makeSecret(const std::string& name) const {
    const CryptoLibrary* crypto = CryptoLibrary::get();
    std::array<std::uint8_t, kSecretBytes> bytes{};
    if (!crypto || crypto->randBytes(bytes.data(), bytes.size()) != 1) {
        log::error("No random numbers to make the sign-in profile \"%s\" with", name.c_str());
        return {};
    }
    std::optional<Json> profiles = readProfiles();
    if (!profiles) return {};
    const std::string secret = toHex(bytes);
    (*profiles)[name] = {{"secret", secret}};
    if (!files::write(_path, dumpJson(*profiles), files::Access::kOwnerOnly)) {
        log::error("Cannot keep the sign-in profile \"%s\" in %s", name.c_str(), _path.c_str());
        return {};
    }
    log::info("Made the sign-in profile \"%s\"", name.c_str());
    return secret;
}

}  // namespace host
