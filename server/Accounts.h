#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace server {

class Database;

/// 32 hexadecimal digits that nobody can guess. Throws `std::runtime_error` when no random numbers can be had.
std::string randomToken();

/// What is stored in place of a secret. Throws `std::runtime_error` when the digest cannot be made.
std::string digestOf(const std::string& token);

/// The table `accounts`: one row for each registration, found again by its session token.
class Accounts {
public:
    struct Registration {
        std::int64_t id;
        std::string token;  ///< Told once; only its digest is kept.
    };

    explicit Accounts(Database& db);

    /// `device` is what the client said about itself, as JSON text.
    Registration add(const std::string& device, std::time_t now);
    std::optional<std::int64_t> findByToken(const std::string& token) const;
    std::int64_t count() const;
    /// The token stops working, and the id is never given out again.
    void remove(std::int64_t id);

private:
    Database& _db;
};

}  // namespace server
