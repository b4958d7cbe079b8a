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
/// Accounts of all devices together; deleting one makes room.
inline constexpr std::int64_t kAccountsInAll = 10'000;
/// New accounts in any window of `kRateSeconds`.
inline constexpr int kAccountsPerWindow = 30;
inline constexpr std::time_t kRateSeconds = 60;

}  // namespace server::accounts
