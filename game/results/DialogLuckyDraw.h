#pragma once

#include <array>
#include <string>
#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "game/results/ListensToAds.h"
#include "game/results/LuckyWheel.h"

class ClaimButton;
class PrizeShowcase;

/// The lucky draw: one free spin, and a second with better odds for a video. A light runs round the slots and stops on
/// the one that was drawn before it set off.
class DialogLuckyDraw : public ListensToAds<orrin::DialogBase> {
public:
    enum Result { kSpunTwice, kClosed };

    /// Whether winning the level of that number (from 1) brings the draw.
    static bool isReady(int level);
    /// Asks for what the draw shows, so that it comes whole as soon as it is opened.
    static void askForPictures();

    void onExit() override;
    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void drawSlot(int slot);
    void startBlinking();

    void onSpinClicked();
    void spin();
    /// Steps count on from slot 0, round and round.
    void lightStep(int step, int lastStep);
    void stopOn(int slot);
    void showPrize(int slot);
    void claim(const LuckyPrize& prize);
    void onSpinFinished();
    void close(Result result);
    void enableButtons(bool enabled);

    LuckyWheel _wheel;
    std::array<engine::Node*, LuckyWheel::kSlotCount> _slotNodes{};
    bool _freeSpin = true;  ///< Until the free spin's prize has been taken.
    bool _awaitingVideo = false;
    std::vector<std::string> _loadedPictures;
    ClaimButton* _spinButton = nullptr;
    orrin::FlatButton* _hubButton = nullptr;
    orrin::FlatButton* _closeButton = nullptr;
    PrizeShowcase* _showcase = nullptr;
};
