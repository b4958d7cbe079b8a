/*
 * Checks what the result dialog offers, pays and does next after a won, lost or bonus level. A
 * test sets the player's classic index, brings the dialog up directly or by ending the running
 * level, then presses buttons by id and reads coins, logged events and the scene that follows.
 * Progress, settings and the scene are shared state, so the index has to be set before the dialog
 * opens. countNextLevels() moves the fixture on to the new scene, and level() checks about the
 * next level come after it.
 */
#include "game/level/dialogs/DialogBonusLevel.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DialogLuckyDraw.h"
#include "game/results/DoneDialog.h"
#include "tests/game/results/ResultFixture.h"

using namespace engine;
using namespace test;
using host::AdAnswer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DoneDialogTest : public ResultFixture {
protected:
    // At level 5 the coin card rises from 25% to 50%, so two more such steps fill it at level 7.
    static constexpr int kFirstGroupEnd = 7;

    /// Shows the result of that classic level, and waits for its cards to fill.
    void win(int level) {
        user().updateClassicIndex(level);
        orrin::show<DoneDialog>(level, DoneDialog::Type::kWon, false);
        runSeconds(0.85f);
    }

    /// Wins the level that completes the first free skin, and answers what the dialog is told about it.
    LevelMessage winFirstSkin() {
        // The message is read before the win, while it still describes the coming skin. With a
        // span of 10 and a step of 4, say, the level to win would be 7 + 10 - 4 = 13.
        user().updateClassicIndex(kFirstGroupEnd);
        const LevelMessage before = user().getLevelMessage();
        win(kFirstGroupEnd + before.skinSpan - before.skinStep);
        return before;
    }

    // Ends the level through its own flow, so the dialog opens as it does in play and not by a
    // direct show().
    void fail(FailReason reason = FailReason::kStuck) { level().flow.gameOver(reason); }

    // Leaves the bonus level's intro with btn_continue before failing. A failed ASSERT returns
    // from this helper alone, and the calling test runs on.
    void failBonusLevel() {
        user().updateClassicIndex(10);
        open(nullptr);
        ASSERT_TRUE(level().isBoss());
        press("btn_continue");
        fail();
    }
};

TEST_F(DoneDialogTest, TheCardsCountUpByThisWinsShare) {
    win(2);
    EXPECT_FALSE(find("coin_card") || find("skin_card") || find("finger"));
    EXPECT_TRUE(find("trophy"));

    // A fresh scene drops the first dialog, whose trophy would otherwise still be found below.
    open(sketch::onePin(1));
    user().updateClassicIndex(5);
    // Shown without win(), whose 0.85 seconds of waiting would skip the 25% the card starts from.
    orrin::show<DoneDialog>(5, DoneDialog::Type::kWon, false);
    EXPECT_THAT(textsOf(find("coin_card")), ElementsAre("25%"));
    runSeconds(1);
    EXPECT_THAT(textsOf(find("coin_card")), ElementsAre("50%"));
    EXPECT_THAT(textsOf(find("node_title")), Contains("LEVEL 5"));
    EXPECT_TRUE(shows("skin_card"));
    EXPECT_FALSE(find("trophy"));
}

TEST_F(DoneDialogTest, ATapContinuesOnlyOnceTheButtonIsThereAndAwayFromTheEdges) {
    user().updateClassicIndex(4);
    orrin::show<DoneDialog>(4, DoneDialog::Type::kWon, false);
    // This tap comes too early. The two after the wait come late enough but lie near the bottom
    // and top edges.
    tapAt({375, 800});
    runSeconds(2);
    for (float y : {10, 1250}) tapAt({200, y});
    EXPECT_EQ(countNextLevels(), 0);
    EXPECT_EQ(AdManager::shared()->canShowOpenAd(), AdManager::kOpenAdAllowed);

    // Thirty taps at two heights may still start no more than one next level.
    for (int taps = 0; taps < 15; ++taps) {
        tapAt({375, 800});
        tapAt({375, 365});
    }
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_EQ(user().getClassicIndex(), 4);
}

TEST_F(DoneDialogTest, AGroupsGiftPaysItsBaseAndThenBringsTheWheel) {
    _java.overlayConfig({{"lucky_draw_start_index", kFirstGroupEnd}});
    win(kFirstGroupEnd);
    press("btn_plain");
    ASSERT_TRUE(runUntil([&] { return dialog<DialogLuckyDraw>(); }));
    runSeconds(0.5f);
    // 50 is the fixture's Done_reward_coin, unmultiplied. It is checked before the wheel turns,
    // because a prize could add coins.
    EXPECT_EQ(coinsWon(), 50);
    EXPECT_EQ(events("Coin_get").at(0)["way"], "classic");
    EXPECT_FALSE(find("btn_plain"));

    // The next level waits until the wheel has been spun, its prize taken and the dialog closed.
    for (const char* button : {"btn_run", "btn_prize", "btn_close"}) press(button);
    EXPECT_EQ(countNextLevels(), 1);
}

TEST_F(DoneDialogTest, ABonusLevelsGiftIsMultipliedByAVideoAndBringsNothingElse) {
    // From level 1 at an interval of -1 the wheel is due at each level, so its absence below is
    // the bonus level's doing.
    _java.overlayConfig({{"lucky_draw_start_index", 1}, {"lucky_draw_interval", -1}});
    user().updateClassicIndex(kFirstGroupEnd);
    orrin::show<DoneDialog>(1, DoneDialog::Type::kWon, true);
    press("btn_multiply");
    EXPECT_EQ(countNextLevels(), 1);

    // The pointer's position at the press decides the factor, so it is taken from the event. A
    // factor of 4 on the fixture's 100 coins pays 400.
    const int times = events("Bonus_reward_click").at(0)["times"];
    EXPECT_THAT(times, testing::AnyOf(2, 4, 8, 10));
    EXPECT_EQ(coinsWon(), 100 * times);
    EXPECT_THAT(events("Done_reward_show"), IsEmpty());
    EXPECT_THAT(events("Lucky_draw_show"), IsEmpty());
}

TEST_F(DoneDialogTest, ABonusLevelsGiftOutsideOneCoinToAMillionIsNotOffered) {
    // 0 and 1'000'001 lie just outside the range. 300'000'000 times 10 would not fit in a 32-bit
    // int.
    for (const int base : {0, -20, 1'000'001, 300'000'000}) {
        SCOPED_TRACE(base);
        open(sketch::onePin(1));
        _java.overlayConfig({{"Bonus_reward_coin", base}});
        orrin::show<DoneDialog>(1, DoneDialog::Type::kWon, true);
        runSeconds(1);
        EXPECT_FALSE(find("btn_multiply") || find("btn_plain") || find("coin_reward"));
        // With no gift to take, the ordinary button has to lead on.
        press("FlatButton1");
        EXPECT_EQ(countNextLevels(), 1);
    }
    EXPECT_EQ(coinsWon(), 0);
    EXPECT_THAT(events("Bonus_reward_show"), IsEmpty());
    EXPECT_THAT(events("Coin_get"), IsEmpty());
}

TEST_F(DoneDialogTest, ASkinLeftForLaterIsNotWorn) {
    const LevelMessage gift = winFirstSkin();
    // A lambda, so that the active skin is looked up after the dialog is done and not before.
    const auto worn = [&] { return SkinManager::getSkinType(gift.skinKind)->getActiveSkin()->getId(); };
    press("FlatButton2");
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_NE(worn(), gift.skinId);
    EXPECT_EQ(events("Theme_reward_no").at(0)["content"], gift.skinId);
}

TEST_F(DoneDialogTest, AnAppliedSkinIsOwnedAndWorn) {
    const LevelMessage gift = winFirstSkin();
    press("FlatButton1");
    tapAt({375, 313});  // Where LATER is fading.
    // The tap on the fading button must neither start a second level nor, as checked below, log a
    // refusal.
    EXPECT_EQ(countNextLevels(), 1);

    const Skin* worn = SkinManager::getSkinType(gift.skinKind)->getActiveSkin();
    EXPECT_EQ(worn->getId(), gift.skinId);
    EXPECT_TRUE(SkinManager::isSkinUnlocked(gift.skinKind, worn));
    EXPECT_THAT(events("Theme_reward_no"), IsEmpty());
}

TEST_F(DoneDialogTest, AFailureShowsItsTipAndRetryKeepsTheLevel) {
    user().updateClassicIndex(5);
    fail(FailReason::kBombInBowl);
    _java.setAdAnswer(AdAnswer::kFail);
    // The video fails, so the dialog must stay open with its retry button still working.
    press("FlatButton2");
    EXPECT_THAT(textsOf(find("label_tip")), ElementsAre(testing::HasSubstr("fall into the truck")));
    EXPECT_FALSE(find("label_complete")->isVisible());

    press("FlatButton1");
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_EQ(level().puzzle->index, 5);
}

TEST_F(DoneDialogTest, OnlyAWatchedVideoSkipsALevelAndOnlyOneLevel) {
    user().updateClassicIndex(5);
    fail();
    _java.setAdAnswer(AdAnswer::kClose);
    press("FlatButton2");
    // A reward for another placement must not skip the level.
    dialog<DoneDialog>()->onRewardReceived(AdPlacement::kFirstWin);
    EXPECT_EQ(user().getClassicIndex(), 5);

    _java.setAdAnswer(AdAnswer::kReward);
    press("FlatButton2");
    // The press has already earned the skip. This repeated reward must not raise the index from 6
    // to 7.
    dialog<DoneDialog>()->onRewardReceived(AdPlacement::kClassicSkip);
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_EQ(level().puzzle->index, 6);
    EXPECT_EQ(events("Game_skip").size(), 1u);
}

TEST_F(DoneDialogTest, AFailedBonusLevelIsReplayedWithoutItsIntroOrGivenUp) {
    failBonusLevel();
    // Noted before the retry, so the end can show that replaying left it alone and giving up
    // raised it by one.
    const int bonusIndex = user().getBossIndex();
    press("FlatButton1");
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_TRUE(level().isBoss());
    EXPECT_FALSE(dialog<DialogBonusLevel>());

    fail();
    press("FlatButton2");
    EXPECT_EQ(countNextLevels(), 1);
    EXPECT_FALSE(level().isBoss());
    EXPECT_EQ(user().getBossIndex(), bonusIndex + 1);
}

TEST_F(DoneDialogTest, ARatingIsAskedForAtTheListedLevels) {
    user().updateClassicIndex(10);
    // Blanks around a number and unreadable entries are passed over, but 10x does not count as 10.
    // The entry too large for an int must not hide the 10 behind it.
    const std::pair<const char*, bool> lists[] = {
        {"", false},      {"10", true},   {"5,10,", true}, {"5, 10", true},          {"5,,ten,10", true},
        {"1,100", false}, {"10x", false}, {" ", false},    {"99999999999,10", true},
    };
    for (const auto& [list, asks] : lists) {
        _java.overlayConfig({{"rate_interval", list}});
        EXPECT_EQ(DoneDialog::rateUsReady(), asks) << list;
    }
    // The last list still names level 10, so the setting alone turns the answer to false.
    Settings::set(Settings::kRateUsClicked, true);
    EXPECT_FALSE(DoneDialog::rateUsReady());
}
