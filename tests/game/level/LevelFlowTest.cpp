/*
 * Follows levels from their opening through tutorial, play and win to the next stage or scene, and
 * checks the reports, counters, buttons and dialogs on the way. Most tests open a puzzle made by
 * ofKind() or onePin(), act by pressing buttons and pulling shelves, and read the level, the
 * logged events and UserData. open() leaves the intro or tutorial to the test, while play() goes
 * on into the level. After a change of scene, followToNextScene() must run before anything else is
 * read, since the fixture otherwise still holds the old scene.
 */
#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/text/Language.h"
#include "engine/text/Label.h"
#include "game/app/TrundleDelegate.h"
#include "game/level/dialogs/DialogBonusLevel.h"
#include "game/level/dialogs/DialogHome.h"
#include "game/level/dialogs/DialogTutorial.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/LuckyTicket.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/shop/ThemeDialog.h"
#include "game/results/DoneDialog.h"
#include "tests/game/level/FlowFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

using LevelFlowTest = FlowFixture;

namespace {

/// Whether a frame drawn now would show something of the node.
bool isDrawn(const Node* node) {
    // A node can be in the scene and still draw nothing: it may be hidden or held, itself or
    // through a parent, or fully transparent.
    return node && node->isRunning() && node->isVisibleInTree() && !node->isHeldInTree() &&
           node->getDisplayedOpacity() > 0;
}

}  // namespace

TEST_F(LevelFlowTest, AWinIsReportedWithTheLevelsWholeHistoryBeforeTheCountersAdvance) {
    UserData::shared()->updateClassicIndex(5);
    const auto puzzle = ofKind(PuzzleType::kStage);
    // The last of three stages, so winning it finishes the whole level and moves the classic index
    // on.
    puzzle->stageIndex = 2;
    play(puzzle);
    press("btn_restart");
    ASSERT_TRUE(followToNextScene());
    EXPECT_EQ(_scene->getPuzzle(), puzzle) << "a restart keeps the stage";
    runSeconds(2);

    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kWinning));
    // Read at the moment of winning, because the report must carry this duration. It spans the
    // restart, as the lower bound of six seconds checks.
    const int seconds = static_cast<int>(GameScene::_elapsed);
    EXPECT_GE(seconds, 6);
    ASSERT_TRUE(reaches(PlayState::kPostWin));
    // The player's index is 5, counted from 0, so the report says level 6. The one restart is
    // included.
    const Json expected{{"lv", 6},      {"pid", "77"}, {"catalog", "stage"}, {"global", 6},        {"stage", 2},
                        {"restart", 1}, {"failed", 0}, {"shake", 0},         {"duration", seconds}};
    EXPECT_EQ(events("Game_finish"), std::vector{expected});
    // One for the first start and one for the restart.
    EXPECT_EQ(events("Game_enter").size(), 2u);
    EXPECT_EQ(events("Level_clear_6").size(), 1u);
    EXPECT_EQ(UserData::shared()->getClassicIndex(), 6);
    EXPECT_EQ(UserData::shared()->getStageIndex(), 2);
    // The counters are reset after the report, so the next level starts without this one's
    // restart.
    EXPECT_EQ(GameScene::_restartCount, 0);
}

TEST_F(LevelFlowTest, ANextStageStartsCleanWhateverTheLastOneLeftRunning) {
    const auto puzzle = ofKind(PuzzleType::kStage);
    puzzle->stepLimit = 1;
    puzzle->designSize.height = 1400;
    // A pocket that keeps the bomb away from the balls until the test sets it off.
    puzzle->curves.push_back(wall({{610, 1100}, {660, 950}, {710, 1100}}));
    puzzle->bombs = {{660, 1100}};
    play(puzzle);
    const RefPtr<Bomb> bomb = level().field->getBombs()[0];
    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kWinning));
    const RefPtr<Bowl> truck = level().field->getStand().getBowl();
    // The truck is already driving away when the bomb is lit, so the blast falls into the change
    // of stages.
    ASSERT_TRUE(runUntil([&] { return truck->getPositionX() > 700; }));
    bomb->explode(0);

    ASSERT_TRUE(reaches(PlayState::kPostWin));
    // The level goes on in the same scene with the next stage's puzzle.
    EXPECT_EQ(level().puzzle->stageIndex, 1);
    EXPECT_FALSE(level().takesInput());
    EXPECT_NEAR(secondsUntil([&] { return _scene->getPlayState() == PlayState::kPlaying; }), 0.9, 0.05);
    EXPECT_EQ(level().hud.getStepPanel() != nullptr, level().puzzle->stepLimit > 0);

    // Longer than the five seconds that the last step leaves. The first stage used its single
    // step, so a countdown carried over would have lost this one.
    runSeconds(6);
    EXPECT_TRUE(level().isPlaying());
    EXPECT_TRUE(level().takesInput());
    EXPECT_EQ(level().collector.getCollected(), 0);
    EXPECT_EQ(events("Game_finish").size(), 1u);
    EXPECT_EQ(events("Game_enter").back()["stage"], 1);
    // A stage that isn't the last reports its finish but doesn't move the player on.
    EXPECT_EQ(UserData::shared()->getClassicIndex(), 0);
}

TEST_F(LevelFlowTest, ANextSceneThatCannotBeBuiltGivesTheLevelBack) {
    play(onePin());
    // Input stops as soon as the level is being left, and must come back when the function yields
    // no scene.
    level().flow.leaveFor([] { return nullptr; });
    EXPECT_FALSE(level().takesInput());
    EXPECT_TRUE(runUntil([&] { return level().takesInput(); }, 2));
}

TEST_F(LevelFlowTest, TheButtonsDependOnTheLevel) {
    // Indices count from 0 and titles from 1. For ordinary levels the home and restart buttons
    // come with the third level and the theme button with the fourth.
    const struct {
        PuzzleType kind;
        int index;
        const char* title;
        bool home, restart, theme;
    } cases[] = {
        {PuzzleType::kNormal, 1, "LEVEL 2", false, false, false},
        {PuzzleType::kNormal, 2, "LEVEL 3", true, true, false},
        {PuzzleType::kNormal, 3, "LEVEL 4", true, true, true},
        {PuzzleType::kStage, 14, "LEVEL 15", true, true, true},
        {PuzzleType::kBonus, 0, "BONUS LEVEL 1", false, true, false},
        {PuzzleType::kChallenge, 7, "CHALLENGE 8", false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        open(ofKind(each.kind, each.index));
        EXPECT_EQ(find<Label>("label_level")->getString(), each.title);
        EXPECT_EQ(find("btn_home")->isVisible(), each.home);
        EXPECT_EQ(find("btn_restart")->isVisible(), each.restart);
        EXPECT_EQ(find("btn_theme")->isVisible(), each.theme);
    }
    // The number stands where the language puts it.
    orrin::setLang(orrin::kChinese);
    open(ofKind(PuzzleType::kNormal, 11));
    EXPECT_EQ(find<Label>("label_level")->getString(), "第 12 关");
}

TEST_F(LevelFlowTest, ABonusLevelIsEnteredFromItsIntroAndWonInGold) {
    open(ofKind(PuzzleType::kBonus, 2));
    EXPECT_TRUE(shows<DialogBonusLevel>());
    // The level counts as entered when the intro is continued, not when it is shown.
    EXPECT_TRUE(events("Game_enter").empty());
    press("btn_continue");
    runSeconds(0.5f);
    EXPECT_EQ(events("Game_enter").size(), 1u);
    EXPECT_EQ(balls()[0]->getBallResource(), "ball_9999/ball_1.png");

    pullShelf(700);
    ASSERT_TRUE(reaches(PlayState::kPostWin));
    const UserData& player = *UserData::shared();
    // Winning the bonus level at index 2 moves the bonus counter to 3 and leaves the classic one
    // alone.
    EXPECT_EQ(player.getBossIndex(), 3);
    EXPECT_EQ(player.getBossFinishCount(), 1);
    EXPECT_EQ(player.getClassicIndex(), 0);
}

TEST_F(LevelFlowTest, ABonusLevelCanBeSkippedFromItsIntroOrQuitInPlay) {
    open(ofKind(PuzzleType::kBonus, 0));
    press("btn_skip");
    ASSERT_TRUE(followToNextScene());
    EXPECT_EQ(UserData::shared()->getBossIndex(), 1);

    open(ofKind(PuzzleType::kBonus, 1));
    press("btn_continue");
    // In a bonus level this button gives the level up, so the index moves on as it does for a skip
    // from the intro. The two are told apart by the location in the event.
    press("btn_restart");
    EXPECT_EQ(UserData::shared()->getBossIndex(), 2);
    ASSERT_EQ(events("Game_skip").size(), 2u);
    EXPECT_EQ(events("Game_skip")[0]["location"], "enter");
    EXPECT_EQ(events("Game_skip")[1]["location"], "game");
}

TEST_F(LevelFlowTest, TheTutorialShowsItsDemosOnceAndTheGoalEveryTime) {
    // Marks both lessons as due. Being shown clears them, which is why the second opening has no
    // demo page to confirm.
    for (const char* lesson : {Settings::kPressPinTutorial, Settings::kMagnetTutorial}) Settings::set(lesson, true);
    const auto puzzle = onePin();
    puzzle->stepLimit = 4;
    puzzle->pressPins = {{shelf(1000), false}};
    puzzle->magnets = {{{{300, 1150}, {450, 1150}}, true}};

    open(puzzle);
    EXPECT_EQ(level().hud.getStepPanel()->getOpacity(), 0);
    // One page for the press pin and one for the magnet.
    for (int page = 0; page < 2; ++page) {
        runSeconds(5);
        press("btn_OK");
    }
    ASSERT_TRUE(runUntil([&] { return level().takesInput(); }));
    EXPECT_EQ(level().hud.getStepPanel()->getOpacity(), 255);
    EXPECT_EQ(level().moves.getStepsUsed(), 0) << "the demos are no moves";
    EXPECT_TRUE(level().isPlaying()) << "nor are their balls the level's";

    // The step limit still gives a goal, so the tutorial appears again, but without its button.
    open(puzzle);
    EXPECT_TRUE(shows<DialogTutorial>());
    EXPECT_FALSE(find("btn_OK"));
}

TEST_F(LevelFlowTest, TheLevelTakesTouchesFromTheFirstFrameThatShowsNothingOfTheTutorial) {
    const auto puzzle = onePin();
    puzzle->stepLimit = 4;
    open(puzzle);
    ASSERT_TRUE(runUntil([&] { return shows<DialogTutorial>(); }));
    const auto found = std::ranges::find_if(
        _scene->getChildren(), [](const Node* child) { return dynamic_cast<const DialogTutorial*>(child) != nullptr; });
    // The reference keeps the dialog alive after it leaves the scene, so the loop below can still
    // ask for its parent.
    const RefPtr<orrin::DialogBase> tutorial = dynamic_cast<orrin::DialogBase*>(found->get());
    // From here the dialog is on its way out but still a child of the scene. That is the stretch
    // in which it can be present and unseen.
    ASSERT_TRUE(runUntil([&] { return tutorial->isDismissed(); }));

    int unseen = 0;  // Frames in which the tutorial is there and shows nothing.
    while (tutorial->getParent()) {
        const bool shown = isDrawn(tutorial) || isDrawn(tutorial->getContent());
        // Checked in both directions on each frame: no touch gets through while something shows,
        // and none is refused once nothing does.
        EXPECT_EQ(level().takesInput(), !shown);
        unseen += !shown;
        runFrames();
    }
    // Without such a frame the loop would not have tested the case it is for.
    EXPECT_GT(unseen, 0);
    pullShelf(700);
    EXPECT_EQ(level().moves.getStepsUsed(), 1);
}

TEST_F(LevelFlowTest, TheHomeMenuPausesTheLevelAndOffersWhatThePlayerHasReached) {
    play(onePin());
    pullShelf(700);
    tap(find("btn_home"));
    runSeconds(3);
    // The shelf was pulled just before the menu opened. Three seconds are enough for balls to
    // land, so none collected means the level stood still.
    EXPECT_EQ(level().collector.getCollected(), 0);
    EXPECT_FALSE(find("btn_building")->isVisible());
    EXPECT_FALSE(find("btn_challenge")->isVisible());

    UserData::shared()->updateClassicIndex(17);
    // A tap near the corner, outside the menu, closes it.
    tapAt({20, 20});
    runSeconds(0.2f);
    EXPECT_FALSE(shows<DialogHome>());
    ASSERT_TRUE(runUntil([&] { return level().collector.getCollected() > 0; }));
    tap(find("btn_home"));
    EXPECT_TRUE(find("btn_building")->isVisible());
    EXPECT_TRUE(find("btn_challenge")->isVisible());
}

/// A dialog that brings a coin counter, opened over a level as a screen draws it.
class CounterFixture : public FlowFixture {
protected:
    CounterFixture() {
        orrin::setGameDelegate(std::make_unique<TrundleDelegate>());  // Its layouts' own elements, the counter too.
    }

    /// Opens the dialog of that class with `open`, and answers whether each frame shows it, and whether it shows the
    /// counter, until the dialog has shown for a few frames.
    template <class Dialog>
    std::vector<std::pair<bool, bool>> framesOpening(const std::function<void()>& open) {
        // Three steps whose order matters: the level is started, the counter is shown once and
        // removed, and then the dialog is opened. The counter is thus ready to draw at once, while
        // the dialog must wait for its pictures, which is when the two could come apart.
        play(ofKind(PuzzleType::kNormal));
        const OnScreen onScreen;
        // The counter's pictures are on the GPU, as after a reward; the dialog's are not.
        CoinHud* early = CoinHud::ensureHud();
        for (int frame = 0; frame < 600 && !isDrawn(early); ++frame) EXPECT_TRUE(drawFrames());
        early->removeFromParent();

        open();  // In frames that are not drawn, which upload nothing.
        const auto dialog = std::ranges::find_if(
            _scene->getChildren(), [](const Node* child) { return dynamic_cast<const Dialog*>(child) != nullptr; });
        // An empty answer means that the dialog never opened. The tests assert against it first,
        // as a check on each frame would pass with no frames.
        if (dialog == _scene->getChildren().end()) return {};
        const RefPtr<Node> shown = *dialog;
        std::vector<std::pair<bool, bool>> frames;
        // Counts the frames that show the dialog and stops after five, or after 600 frames in all
        // if it doesn't appear.
        for (int after = 0; frames.size() < 600 && after < 5; after += isDrawn(shown)) {
            EXPECT_TRUE(drawFrames());
            frames.emplace_back(isDrawn(shown), isDrawn(CoinHud::findCurrent()));
        }
        EXPECT_EQ(CoinHud::findCurrent()->getParent(), _scene) << "above the dialogs over the level";
        return frames;
    }
};

MATCHER(ShowsBothOrNeither, "") {
    return arg.first == arg.second;
}

TEST_F(CounterFixture, TheSkinShopComesInTheSameFrameAsItsCoinCounter) {
    const auto frames = framesOpening<ThemeDialog>([&] { tap(find("btn_theme")); });
    ASSERT_FALSE(frames.empty());
    // If the dialog were drawn at once, there would have been no wait for the counter to get ahead
    // in.
    EXPECT_FALSE(frames.front().first) << "the shop waited for its pictures";
    EXPECT_THAT(frames, testing::Each(ShowsBothOrNeither()));
}

TEST_F(CounterFixture, AFailedLevelsResultComesInTheSameFrameAsItsCoinCounter) {
    const auto frames = framesOpening<DoneDialog>([] {
        orrin::show<DoneDialog>(6, DoneDialog::Type::kFailed, false, FailReason::kBlast);
        // Lets the dialog join the scene, where framesOpening() looks for it next.
        runFrames();
    });
    ASSERT_FALSE(frames.empty());
    EXPECT_FALSE(frames.front().first) << "the result waited for its pictures";
    EXPECT_THAT(frames, testing::Each(ShowsBothOrNeither()));
}

TEST_F(LevelFlowTest, ALongLevelPansUpHintsAndFollowsTheBallsDown) {
    const auto puzzle = funnel(1850);
    puzzle->designSize.height = 2000;
    puzzle->pins = {shelf(1600), shelf(1100)};
    puzzle->balls = {colored({375, 1700}, 20)};
    open(puzzle);
    const Node* view = level().container;
    EXPECT_EQ(view->getPositionY(), 0);
    // The level is 2000 high and the screen 1334, which leaves 666 to pan. After half a second's
    // rest that takes 666 / 500 = 1.33 seconds, so input opens at about 1.83.
    EXPECT_NEAR(secondsUntil([&] { return level().takesInput(); }), 0.5 + 666 / 500.0, 0.05);
    // At 0 the bottom of the level is in view, and at -666 its top.
    EXPECT_NEAR(view->getPositionY(), -666, 0.1);

    pullShelf(1600);
    runSeconds(14);
    const size_t nodesWithoutArrow = _scene->getChildrenCount();
    // The balls now lie on the shelf at 1100, and the view has come down nearly all the way with
    // them.
    EXPECT_THAT(view->getPositionY(), testing::AllOf(testing::Gt(-200), testing::Le(0.1)));
    runSeconds(1.2f);
    // The one new child is the arrow, which appears when the player has done nothing for a while.
    EXPECT_EQ(_scene->getChildrenCount(), nodesWithoutArrow + 1);

    pullShelf(1100);
    ASSERT_TRUE(reaches(PlayState::kWinning));
    EXPECT_NEAR(view->getPositionY(), 0, 0.1);
}

TEST_F(LevelFlowTest, TheLuckyTicketHoldsTheLevelUntilItRidesInTheTruck) {
    play(onePin());
    Bowl* truck = level().field->getStand().getBowl();
    bool done = false;
    truck->runLuckyTicketAnimation([&] { done = true; });
    // Pulled while the ticket is still moving. The pull must be ignored, so no step is counted
    // below.
    pullShelf(700);
    EXPECT_NEAR(secondsUntil([&] { return done; }), 2.9, 0.06);
    EXPECT_EQ(level().moves.getStepsUsed(), 0);
    EXPECT_TRUE(level().takesInput());
    // The ticket has become a child of the truck, so its position is in the truck's space and it
    // rides along.
    EXPECT_LT(truck->getChildByName(LuckyTicket::kTicketName)->getPosition().distance(truck->getTicketPlace()), 3);
}
