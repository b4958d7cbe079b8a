#pragma once

#include <optional>

#include "game/events/travel/TravelCollectDialogBase.h"
#include "game/player/coins/PromisedCoins.h"
#include "game/results/ListensToAds.h"

class ClaimButton;
class TravelEntry;

/// Shows the piece that was just granted and offers another for a video. When that finishes the postcard, it
/// celebrates, flies the postcard into the entry and pays the coins. It always reports, once and never inside `init`:
/// 0 when a video gave a piece, else 1.
class TravelCollectDialog : public ListensToAds<TravelCollectDialogBase> {
public:
    using TravelCollectDialogBase::init;
    /// `coins` are paid if the postcard is finished here.
    virtual bool init(EventAchievement* postcard, TravelEntry* entry, int coins);

    /// Owes the coins for the postcard when one more piece will finish it. Called before that piece is stored, so that
    /// no kill can come between the two.
    static std::optional<PromisedCoins> promiseCoinsFor(const EventAchievement* postcard, int coins);
    /// The coins for the postcard that the piece before this dialog finished.
    void takePromise(PromisedCoins coins) { _promisedCoins.emplace(std::move(coins)); }

    void onExit() override;

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    bool isComplete() const { return getMissingPieces() <= 0; }
    void enableButtons(bool enabled);
    void hideButtons();

    // In the order that they play.
    void runCollectPiecesAnimation();
    void shineBehindFrame();
    void checkToCollectPostcard();
    void launchFireworks();
    void makeFirework(const std::string& file, float delay, float scale, float rotation, engine::Vec2 position);
    void runFlashAnimation();
    void collectPostcard();
    void collectCoinReward();

    int _coins = 0;
    /// There once this dialog has finished the postcard.
    std::optional<PromisedCoins> _promisedCoins;
    engine::WeakPtr<TravelEntry> _entry;
    engine::Node* _light = nullptr;
    ClaimButton* _anotherButton = nullptr;
    orrin::FlatButton* _continueButton = nullptr;
    bool _adPieceReceived = false;
    /// The dialog needs no more from the player, and is on its way to closing.
    bool _ending = false;
};
