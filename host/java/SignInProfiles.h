#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonFwd.h"

namespace host {

/// The desktop's stand-in for the accounts that a phone signs in with: local profiles by name, each with a random
/// secret made with it. The secrets are kept in the data folder's file "profiles", which only its owner may read, and
/// what a profile signs in with proves its secret, so that knowing a name opens nobody's cloud save. To be the same
/// player on another data folder, the profile goes along: copy the file.
class SignInProfiles {
public:
    /// What the sign-in service hands the game for a profile.
    struct Credentials {
        std::string uid;    ///< The same for a name everywhere; no secret.
        std::string token;  ///< Stands for the secret.
    };

    explicit SignInProfiles(std::string path) : _path(std::move(path)) {}

    /// Makes the profile first when there is none of that name. Nothing when its secret cannot be made or kept, as
    /// a sign-in with a secret that is then lost would cost the player their save; a log line tells why.
    std::optional<Credentials> signIn(const std::string& name) const;

private:
    /// The profiles in the file; an object, empty when there is none. A damaged file is kept aside first, with one
    /// line, as `profiles.damaged` (or `.damaged-2` and on, as earlier ones stay), and the profiles that can still be
    /// read from it take its place; one larger than any state is kept aside unread, and none stay. Nothing when it
    /// could not be kept aside, so that no sign-in writes over it.
    std::optional<engine::Json> readProfiles() const;
    /// The first of those names that no earlier damaged file has; empty when all of them have one.
    std::string freeAside() const;
    /// Empty when there is none of that name, or the file cannot be read.
    std::string findSecret(const std::string& name) const;
    std::string makeSecret(const std::string& name) const;

    const std::string _path;
};

}  // namespace host
