/*
 * Holds the one delegate that `game()` hands out, made with the defaults on first use and
 * replaced, but not by null, in `setGameDelegate`.
 */
#include "Velko/Classes/GameDelegate.h"

namespace orrin {
namespace {

std::unique_ptr<GameDelegate>& installed() {
    static auto delegate = std::make_unique<GameDelegate>();
    return delegate;
}

}  // namespace

GameDelegate& game() {
    return *installed();
}

void setGameDelegate(std::unique_ptr<GameDelegate> delegate) {
    installed() = delegate ? std::move(delegate) : std::make_unique<GameDelegate>();
}

}  // namespace orrin
