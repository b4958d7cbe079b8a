/*
 * Plays through three coin gifts: a slider with a moving multiplier, the first win of the day and
 * a one-time reward. The slider tests compare the picture on screen with the button texts and with
 * the amounts passed to the collect callback. The other two drive the dialogs by their buttons and
 * read the coins won. Answers to videos are set on the fixture's Java side before the button that
 * asks for one is pressed.
 */
#include <set>

#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/io/Files.h"
#include "game/results/AttRewardDialog.h"
#include "game/results/DialogFirstWin.h"
#include "game/results/GiftSlider.h"
#include "tests/game/results/ResultFixture.h"

using namespace engine;
using namespace test;
using host::AdAnswer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using SliderType = GiftSlider::kSliderType;

class GiftSliderTest : public ResultFixture {
protected:
    static constexpr int kBase = 30;

    // Replaces the slider of an earlier call, so that lookups by id find the new one. _slider is a
    // plain pointer to a node in the scene.
    void showSlider(SliderType kind) {
        if (_slider) _slider->removeFromParent();
        _slider = orrin::show<GiftSlider>(kBase, AdPlacement::kDoneReward, kind);
        _slider->setCollectRewardCallback([this](int amount, bool withAd) { _paid.emplace_back(amount, withAd); });
        runSeconds(0.4f);
    }

    // Relies on the animation being the slider's first child. The cast to a reference throws if it
    // is not.
    SkeletonNode& skeleton() const {
        return *dynamic_cast<orrin::SpineAnimation&>(*_slider->getChildren().front()).getSkeleton();
    }

    /// Read off the pictures and not the events: the figure on the zone that holds the pointer. 0 right on an edge.
    int drawnMultiplier() const {
        static const Json rig = Json::parse(files::readText("spine/2345.json"));
        const float pointer = skeleton().getBonePosition("pointer").x;
        for (const Json& slot : rig["slots"]) {
            const std::string name = slot["name"];
            if (!name.starts_with("zone")) continue;
            const std::string figure = skeleton().getAttachment(name);
            const float width = slot["skins"]["default"][figure]["box"][2];
            // The margin of 1 leaves a gap at each border. A zone 100 wide centred on 200 counts
            // from just over 151 to just under 249.
            if (std::abs(pointer - skeleton().getBonePosition(name).x) < width / 2 - 1) {
                // std::size counts the terminating zero, so 6 - 1 = 5 characters are cut and
                // times10 gives 10.
                return std::stoi(figure.substr(std::size("times") - 1));
            }
        }
        return 0;
    }

    GiftSlider* _slider = nullptr;
    std::vector<std::pair<int, bool>> _paid;
};

TEST_F(GiftSliderTest, TheOfferIsAlwaysTheMultiplierDrawnUnderThePointer) {
    const std::pair<SliderType, std::set<int>> kinds[] = {{SliderType::k2345, {2, 3, 4, 5}},
                                                          {SliderType::k24810, {2, 4, 8, 10}}};
    for (const auto& [kind, multipliers] : kinds) {
        showSlider(kind);
        std::set<int> seen;
        for (int frame = 0; frame < 200; ++frame, runFrames()) {
            const int times = drawnMultiplier();
            // On a border either neighbour could be right, so such frames are left out.
            if (times == 0) continue;
            seen.insert(times);
            // At 4 the labels must read +120 and CLAIM × 4.
            ASSERT_THAT(textsOf(find("btn_multiply")),
                        UnorderedElementsAre("+" + std::to_string(kBase * times), "CLAIM × " + std::to_string(times)));
        }
        // Shows that the pointer crossed each zone, so no multiplier went unchecked.
        EXPECT_EQ(seen, multipliers);
    }
}

TEST_F(GiftSliderTest, AVideoHoldsThePointerAndPaysOnce) {
    showSlider(SliderType::k2345);
    _java.setAdAnswer(AdAnswer::kClose);
    press("btn_multiply");
    // A reward for some other placement must not pay here.
    _slider->onRewardReceived(AdPlacement::kLuckyDraw);
    EXPECT_THAT(_paid, IsEmpty());

    _java.setAdAnswer(AdAnswer::kReward);
    // Reaching the 5 again proves that the closed video let the pointer go.
    ASSERT_TRUE(runUntil([&] { return drawnMultiplier() == 5; })) << "the pointer has not gone on";
    // A bare tap, because press() would run more frames before it and the pointer would leave the
    // 5.
    tap(find("btn_multiply"));
    const int times = drawnMultiplier();
    // The plain button must not pay as well while the video is pending, nor may the repeated
    // reward below.
    tap(find("btn_plain"));
    runSeconds(1);
    _slider->onRewardReceived(AdPlacement::kDoneReward);
    // Rules out 0 too, the reading on a border.
    EXPECT_GT(times, 2);
    EXPECT_THAT(_paid, ElementsAre(Pair(kBase * times, true)));
}

class FirstWinTest : public ResultFixture {
protected:
    // The setting has to be on before showIfAny(), which otherwise calls back at once and shows
    // nothing.
    FirstWinTest() {
        Settings::set(Settings::kShowFirstWinOfDay, true);
        DialogFirstWin::showIfAny([this] { ++_wentOn; });
    }

    int _wentOn = 0;
};

TEST_F(FirstWinTest, PaysForAWatchedVideoAndThenGoesOn) {
    _java.setAdAnswer(AdAnswer::kFail);
    press("btn_claim");
    EXPECT_EQ(_wentOn, 0);

    _java.setAdAnswer(AdAnswer::kReward);
    press("btn_claim");
    // A refusal after the reward must not call back a second time.
    tap(find("btn_no"));
    runSeconds(2);
    EXPECT_EQ(_wentOn, 1);
    EXPECT_EQ(coinsWon(), 100);
    EXPECT_EQ(events("Coin_get").at(0)["way"], "firstwin");
    EXPECT_FALSE(dialog<DialogFirstWin>());
}

TEST_F(FirstWinTest, DecliningPaysNothingAndUsesTheGiftUp) {
    press("btn_no");
    EXPECT_EQ(_wentOn, 1);
    EXPECT_EQ(coinsWon(), 0);

    // The gift is used up, so this goes straight on: the count rises to 2 while the dialog was
    // shown once.
    DialogFirstWin::showIfAny([this] { ++_wentOn; });
    EXPECT_EQ(_wentOn, 2);
    EXPECT_EQ(events("First_win_reward_show").size(), 1u);
}

using AttRewardTest = ResultFixture;

TEST_F(AttRewardTest, PaysOnceInTheLifeOfAnInstall) {
    orrin::show<AttRewardDialog>(false);
    press("btn_ok");
    press("btn_prize");
    runSeconds(2);
    EXPECT_FALSE(dialog<AttRewardDialog>());

    // Neither argument brings the gift back. Looking for the base class below catches a dialog of
    // any type.
    orrin::show<AttRewardDialog>(true);
    runSeconds(1);
    EXPECT_FALSE(dialog<orrin::DialogBase>());
    EXPECT_EQ(coinsWon(), 100);
}
