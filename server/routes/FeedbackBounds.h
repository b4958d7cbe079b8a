#pragma once

#include <cstddef>
#include <cstdint>

namespace server::feedback {

// What the feedback routes keep, at most. The game sends far less: now and then a rating, or a message with a few
// pictures. A sender is the account of a rating (all that come without one count as one sender), and the "uid" of a
// message or of the upload token that a picture comes with. Beyond a bound the answer is 413, and nothing is kept.

/// Where the game cuts a comment.
inline constexpr std::size_t kMaxCommentBytes = 2000;
/// Such a comment, even with every character escaped.
inline constexpr std::size_t kMaxRatingBodyBytes = 16 << 10;
/// A text cut to 990 bytes, and the addresses of the pictures.
inline constexpr std::size_t kMaxMessageBytes = 32 << 10;

inline constexpr std::int64_t kRatingsPerSender = 100;
inline constexpr std::int64_t kMessagesPerSender = 100;
inline constexpr std::int64_t kPicturesPerSender = 50;
inline constexpr std::int64_t kPictureBytesPerSender = 128 << 20;
/// Live upload tokens; a new one makes the sender's oldest forgotten.
inline constexpr std::int64_t kTokensPerSender = 8;

// What all senders keep together, since anyone may invent a sender: a "uid" is the sender's own word, and a new
// account costs one request. Each is far above what the game's players send, and below what a disk minds.

/// Ratings of every account, and those without one.
inline constexpr std::int64_t kRatingsInAll = 10'000;
/// Signed messages, in count and in the bytes of their text.
inline constexpr std::int64_t kMessagesInAll = 10'000;
inline constexpr std::int64_t kMessageBytesInAll = 16 << 20;
/// Pictures, in count and in bytes.
inline constexpr std::int64_t kPicturesInAll = 2'000;
inline constexpr std::int64_t kPictureBytesInAll = 256 << 20;
/// Live upload tokens; a new one makes the oldest of all forgotten.
inline constexpr std::int64_t kTokensInAll = 1'000;

}  // namespace server::feedback
