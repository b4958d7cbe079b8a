#pragma once

/// Decides who may act in a level. Buttons and event entries answer only while playing.
enum class PlayState {
    kPlaying = 0,
    kWinning = 1,  ///< The truck is driving off. A failure can still take the win back.
    kPostWin = 2,
    kFailed = 3,
};

enum class FailReason {
    kGrayBall = 0,    ///< A grey ball reached the truck.
    kBlast = 1,       ///< A bomb's blast reached a ball.
    kBombInBowl = 2,  ///< A bomb fell into the truck.
    kBallLost = 3,    ///< A ball left the level.
    kStuck = 4,       ///< No move is left that could finish the level.
};
