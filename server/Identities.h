#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

/// Who a player is at a sign-in service, and which accounts have been bound to them. Each device has an account of its
/// own; what must follow the player from one to the next refers to the table `identities`.
class Identities {
public:
    explicit Identities(Database& db);

    /// `subject` is the service's name for the player. An account has one identity: binding it again moves it. An
    /// identity that is new counts as made by the account.
    void bind(std::int64_t accountId, const std::string& service, const std::string& subject);
    bool isKnown(const std::string& service, const std::string& subject) const;
    /// Those that the account has made, which stay when it binds another, or is deleted while another is bound.
    std::int64_t countMadeBy(std::int64_t accountId) const;
    std::int64_t count() const;
    /// Nothing for a guest.
    std::optional<std::int64_t> of(std::int64_t accountId) const;
    /// Deletes the account's identity, if it has one, and with it all that was saved under that.
    void forget(std::int64_t accountId);

private:
    Database& _db;
};

}  // namespace server
