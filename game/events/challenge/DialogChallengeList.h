#pragma once

#include <string>
#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/widgets/TableView.h"
#include "game/results/ListensToAds.h"

class ChallengeItem;

/// All challenge levels as cards. One is entered for its price, for a video once it has been won, or, the very first
/// time, for free. After a challenge the list comes back, and opens the result over itself.
class DialogChallengeList : public ListensToAds<orrin::DialogBase>, public orrin::TableViewDataSource {
public:
    /// What the player comes from.
    enum Mode : int { kFromMenu = 0, kFailed = 1, kWon = 2, kQuit = 3 };
    enum Result : int {
        kClosed = 0,
        /// The back button after a challenge. The list stays up while the opener replaces the scene.
        kLeaveChallenges = 1,
    };
    static constexpr int kNoLevel = -1;

    /// `level` is the index of the challenge just played; `firstWin` says that it had never been won before.
    bool init(int level, int mode, bool firstWin);

    /// Whether `startChallenge` would start it. Ask before taking the player's coins.
    static bool canStartChallenge(int index);
    /// `type` says for analytics how it was paid for: "free", "coin" or "rv".
    static void startChallenge(int index, const std::string& type);

    int numOfSections() override { return 1; }
    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    orrin::TableViewCell* cellAtIndex(int section, int row) override;

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int /*placementId*/) override {}

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    int getLevelCount() const { return static_cast<int>(_states.size()); }
    void loadStates();
    void makeTable();
    orrin::TableViewCell* makeRow();
    void bindCard(ChallengeItem* card, int index) const;
    void onCardClicked(int level, int state, int price);

    void checkIfShowDoneDialog();
    void onCoinsCollected(orrin::DialogBase* dialog);
    void runTrophyClaimAnimation(orrin::DialogBase* dialog, ChallengeItem* item);

    int _pendingLevel = kNoLevel;  ///< From 1: the level whose video is playing.
    int _level = kNoLevel;         ///< Until its result has been answered.
    bool _firstWin = false;
    int _mode = kFromMenu;
    orrin::TableView* _table = nullptr;
    std::vector<int> _states;
};
