#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace server::accounts {

// What registrations may keep. The game registers once for each device, and at most twice in a launch, with a few
// hundred bytes about the device; a web page or a script could otherwise register without end. Past a size the
// answer is 413, past a count or a rate 429, and nothing is kept.

/// What "user/register" takes about the device.
inline constexpr std::size_t kMaxDeviceBytes = 4 << 10;
/// What "user/installRef" and "user/extInfo" keep for an account, each.
inline constexpr std::size_t kMaxDetailsBytes = 16 << 10;
/// Those details of all accounts together.
inline constexpr std::int64_t kDetailsBytesInAll = 16 << 20;
/// Accounts of all devices together; deleting one makes room.
inline constexpr std::int64_t kAccountsInAll = 10'000;
/// New accounts in any window of `kRateSeconds`.
inline constexpr int kAccountsPerWindow = 30;
inline constexpr std::time_t kRateSeconds = 60;

// What a signed-in player keeps. The credentials of a bind cannot be checked here, so each new set of them is a new
// identity, with a cloud save and postcards of its own: an account could otherwise invent identities without end. A
// player signs in once on each device, so an account makes one identity, or none when the player has one already.

/// Identities that one account makes; binding to one that is known already makes none.
inline constexpr std::int64_t kIdentitiesPerAccount = 10;
inline constexpr std::int64_t kIdentitiesInAll = 20'000;

/// A cloud save ("accountData/v2"), one for each identity, as sent and as stored. A whole game makes under 2 KB: every
/// skin, building and challenge of it. A list of the 10,000 entries that the game reads back at most fits too.
inline constexpr std::size_t kMaxSaveBytes = 256 << 10;
inline constexpr std::int64_t kSaveBytesInAll = 32 << 20;

/// A postcard ("accountData/achievement"): its kind and its entry as stored. The game's are about 65 bytes.
inline constexpr std::size_t kMaxAchievementBytes = 512;
/// A postcard for each travel event that an identity has finished; the game has 8 events, and counts to 9,999.
inline constexpr std::int64_t kAchievementsPerIdentity = 10'000;
inline constexpr std::int64_t kAchievementBytesPerIdentity = 1 << 20;
inline constexpr std::int64_t kAchievementsInAll = 100'000;
inline constexpr std::int64_t kAchievementBytesInAll = 16 << 20;

/// A score's type ("user/quantile"); the game sends one score, of the type "total".
inline constexpr std::size_t kMaxScoreTypeBytes = 64;
inline constexpr std::int64_t kScoreTypesPerAccount = 8;
inline constexpr std::int64_t kScoresInAll = 20'000;

// Analytics ("event") is a log that keeps the newest of what it is sent: an answer that is not 200 would make the game
// send the same batch again for ever. Only what is too large to be the game's is refused. The game sends at most 101
// events in a batch, each with its name, a version and parameters of at most about 110 bytes.

/// A batch as it is sent.
inline constexpr std::size_t kMaxBatchBytes = 1 << 20;
/// One event as stored: its name, its parameters and the game's version.
inline constexpr std::size_t kMaxEventBytes = 16 << 10;
/// The newest that are kept of each account, and of all.
inline constexpr std::int64_t kEventsPerAccount = 2'000;
inline constexpr std::int64_t kEventBytesPerAccount = 4 << 20;
inline constexpr std::int64_t kEventsInAll = 20'000;
inline constexpr std::int64_t kEventBytesInAll = 32 << 20;

/// What "server.db" may grow to, whatever the bounds above leave; more than all of them together take. Past it, a
/// request that would store more answers 413.
inline constexpr std::int64_t kDatabaseBytes = 256 << 20;

}  // namespace server::accounts
