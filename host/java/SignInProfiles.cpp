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

}  // namespace

std::optional<SignInProfiles::Credentials> SignInProfiles::signIn(const std::string& name) const {
    std::string secret = findSecret(name);
    if (secret.empty()) secret = makeSecret(name);
    const std::string uid = md5Hex(name);
    const std::string proof = sha256Hex(secret + "/" + uid);
    if (secret.empty() || uid.empty() || proof.empty()) return std::nullopt;
    return Credentials{uid, kTokenPrefix + uid + "-" + proof};
}

std::string SignInProfiles::findSecret(const std::string& name) const {
    if (!files::exists(_path)) return {};
    const auto profiles = tryParseJson(files::readText(_path));
    if (!profiles || !profiles->is_object()) {
        log::warn("The sign-in profiles in %s cannot be read; a profile signed in now is made anew", _path.c_str());
        return {};
    }
    return opt(member(*profiles, name), "secret", std::string());
}

std::string SignInProfiles::makeSecret(const std::string& name) const {
    const CryptoLibrary* crypto = CryptoLibrary::get();
    std::array<std::uint8_t, kSecretBytes> bytes{};
    if (!crypto || crypto->randBytes(bytes.data(), bytes.size()) != 1) {
        log::error("No random numbers to make the sign-in profile \"%s\" with", name.c_str());
        return {};
    }
    Json profiles = tryParseJson(files::exists(_path) ? files::readText(_path) : "{}").value_or(Json::object());
    if (!profiles.is_object()) profiles = Json::object();
    const std::string secret = toHex(bytes);
    profiles[name] = {{"secret", secret}};
    if (!files::write(_path, dumpJson(profiles), files::Access::kOwnerOnly)) {
        log::error("Cannot keep the sign-in profile \"%s\" in %s", name.c_str(), _path.c_str());
        return {};
    }
    log::info("Made the sign-in profile \"%s\"", name.c_str());
    return secret;
}

}  // namespace host
