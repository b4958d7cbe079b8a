#include "Velko/Classes/util/Make.h"
#include "engine/render/Frame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/events/travel/EventAchievement.h"
#include "game/player/shop/ThemeCard.h"
#include "game/player/shop/ThemeDialog.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogLines.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Shop : public PlayerFixture {
protected:
    static ThemeDialog* openShop() {
        auto* shop = orrin::show<ThemeDialog>(ThemeDialog::kEnterFrom::kGame);
        test::runSeconds(0.5f);
        return shop;
    }

    /// The ids on the cards that show, with -1 for "coming soon".
    std::multiset<int> shownCards() const {
        std::multiset<int> ids;
        const std::function<void(Node*)> collect = [&](Node* node) {
            if (!node->isVisible()) return;
            if (auto* card = dynamic_cast<ThemeCard*>(node))
                ids.insert(card->getSkin() ? card->getSkin()->getId() : -1);
            for (Node* child : node->getChildren()) collect(child);
        };
        collect(scene);
        return ids;
    }
};

TEST_F(Shop, ASkinIsSoldOnlyForItsFullPriceAndOnlyOnce) {
    openShop();
    press("tab_ball");
    press("ball_1");
    EXPECT_FALSE(find("coinTipBubble")) << "a skin that waits for its level is not for sale";
    press("ball_2");
    EXPECT_TRUE(find("coinTipBubble"));
    EXPECT_EQ(SkinManager::activeBall()->getId(), 0);

    user().updateCoins(2 * kPrice);
    for (const char* card : {"ball_2", "ball_2", "ball_0", "ball_2"}) press(card);
    EXPECT_EQ(user().getCoins(), kPrice);

    press("btn_back");
    EXPECT_THAT(open<ThemeDialog>(), IsEmpty());
    EXPECT_THAT(java.events("Theme_ball_apply"), ElementsAre(Json{{"content", kSkinForSale}}));
    EXPECT_THAT(java.events("Theme_bg_apply"), IsEmpty());
}

TEST_F(Shop, ASkinWhosePaymentCannotBeStoredIsNotSold) {
    user().updateCoins(kPrice + 5);
    openShop();
    press("tab_ball");
    const std::string skinsBefore = files::readText(dataPath("skins"));
    // Room for the skins' small file, and none for the journal that a change to the player's file needs.
    for (const rlim_t room : {rlim_t{0}, rlim_t{2048}}) {
        SCOPED_TRACE(room);
        const test::FullDisk nearlyFull(room);
        press("ball_2");
        EXPECT_TRUE(find("coinTipBubble")) << "the usual answer to a purchase that cannot be made";
        EXPECT_EQ(user().getCoins(), kPrice + 5);
        EXPECT_EQ(SkinManager::activeBall()->getId(), 0);
        test::runSeconds(2);
    }
    EXPECT_EQ(files::readText(dataPath("skins")), skinsBefore);

    Settings::setVibrateOn(false);
    SkinManager::shared()->init();
    EXPECT_THAT(SkinManager::skinBall()->getUnlockedSkinIds(), testing::Not(testing::Contains(kSkinForSale)));
    EXPECT_EQ(UserData().getCoins(), kPrice + 5);

    press("ball_2");
    EXPECT_EQ(SkinManager::activeBall()->getId(), kSkinForSale);
    EXPECT_EQ(UserData().getCoins(), 5);
}

TEST_F(Shop, AKillBeforeTheSkinsFileHasTheSkinLeavesItBought) {
    user().updateCoins(kPrice);
    SkinManager::shared()->saveStateData();
    const std::string skinsBefore = files::readText(dataPath("skins"));
    openShop();
    press("tab_ball");
    press("ball_2");
    // As after a kill between the payment, which is written first, and the skins' own file.
    files::write(dataPath("skins"), skinsBefore);

    test::LogLines lines;
    SkinManager::shared()->init();
    EXPECT_THAT(SkinManager::skinBall()->getUnlockedSkinIds(), testing::Contains(kSkinForSale));
    EXPECT_THAT(lines.lines, ElementsAre(testing::HasSubstr("missing from the skins file")));
    EXPECT_EQ(UserData().getCoins(), 0);
}

TEST_F(Shop, OpeningHandsOutWhatLevelsHaveEarnedAndLeavingAPageClearsItsBadge) {
    SkinManager::shared();
    user().updateClassicIndex(5);
    openShop();
    EXPECT_THAT(shownCards(), ElementsAre(-1, kSkinForSale, 12));
    press("tab_ball");
    press("ball_1");
    EXPECT_EQ(SkinManager::activeBall()->getId(), kSkinByLevel);
    EXPECT_FALSE(SkinManager::skinBg()->haveNewSkin());
    EXPECT_TRUE(SkinManager::skinBall()->haveNewSkin());

    press("tab_emoji");
    EXPECT_THAT(shownCards(), ElementsAre(-1, 0, kSkinForSale));
    press("btn_back");
    EXPECT_FALSE(SkinManager::skinEmoj()->haveNewSkin());
    EXPECT_TRUE(SkinManager::skinCar()->haveNewSkin()) << "the jump passed over it";
}

TEST_F(Shop, APostcardSkinThatArrivesMovesToItsRealPage) {
    EventAchievement postcard;
    postcard.eventIndex = postcard.themeId = 7;
    postcard.skinType = 3;
    SkinManager::shared()->loadEventSkin(postcard);
    ThemeDialog* shop = openShop();
    press("bg_10007");
    EXPECT_EQ(SkinManager::activeBg()->getId(), 12);

    unpackEventCar(7);
    postcard.skinType = 1;
    SkinManager::shared()->updateEventSkinLoadingState(postcard);
    shop->onEventThemeLoadFinished(3, 1, 30007);
    test::runFrames();
    EXPECT_THAT(shownCards(), ElementsAre(-1, kSkinForSale, 12));

    press("tab_car");
    press("car_30007");
    EXPECT_EQ(SkinManager::activeCar()->getId(), 30007);
}

TEST_F(Shop, ASkinPricedBelowZeroIsNotForSale) {
    test::LogLines log;
    const RefPtr<Skin> skin = makeRef<Skin>();
    from_json(Json{{"id", 77}, {"price", -30}, {"data", Json::object()}}, *skin);
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("\"price\"")));

    auto* card = orrin::make<ThemeCard>(scene, kSkinType::kBall, Size(250, 290));
    card->bindSkin(skin);
    test::tap(card);
    test::runFrames();
    const std::function<bool(const Node*)> showsPrice = [&](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return (label && label->getString() == "-30") || std::ranges::any_of(node->getChildren(), showsPrice);
    };
    EXPECT_FALSE(showsPrice(card));
    EXPECT_EQ(user().getCoins(), 50);
    EXPECT_FALSE(SkinManager::isSkinUnlocked(kSkinType::kBall, skin));
    EXPECT_THAT(java.events("Coin_used"), IsEmpty());
}

/// Frames as the slowest screen that keeps up draws them, so that a page takes as many on any machine, and never more
/// than a screen waits for its pictures: each frame waits until the cards' pictures that were asked for are decoded,
/// and makes one step of the uploads.
class ShopOnScreen : public Shop {
protected:
    static void drawFrame() {
        for (const kSkinType kind : kAllSkinKinds) {
            for (const auto& skin : SkinManager::getSkinType(kind)->getSkins()) {
                Texture* icon = TextureCache::get().getTextureForKey(ThemeCard::getSkinIcon(kind, *skin));
                if (icon && !icon->isDecoded()) icon->waitUntilDecoded();
            }
        }
        ASSERT_TRUE(test::drawFramesStepByStep());
    }

    /// The cards of that kind that a frame would draw now.
    int shownCards(kSkinType kind) const {
        int shown = 0;
        const std::function<void(Node*)> count = [&](Node* node) {
            if (!node->isVisible() || node->isHeld()) return;
            if (auto* card = dynamic_cast<ThemeCard*>(node); card && card->getName().starts_with(skinKindName(kind)))
                ++shown;
            for (Node* child : node->getChildren()) count(child);
        };
        count(scene);
        return shown;
    }

    const test::OnScreen onScreen;

    /// Taps the tab, and answers how many of the page's cards each frame showed until it was whole, and a few more.
    /// While it shows none, the page before it shows.
    std::vector<int> turnTo(kSkinType kind, kSkinType from) const {
        const int before = shownCards(kind);
        test::tap(find(std::string("tab_") + skinKindName(kind)));  // Frames not drawn, which upload nothing.
        std::vector<int> counts;
        while (counts.size() < 200 && (counts.empty() || counts.back() == before)) {
            drawFrame();
            counts.push_back(shownCards(kind));
            if (counts.back() == 0) {
                EXPECT_GT(shownCards(from), 0) << "frame " << counts.size();
            }
        }
        for (int i = 0; i < 5; ++i) {
            drawFrame();
            counts.push_back(shownCards(kind));
        }
        return counts;
    }
};

TEST_F(ShopOnScreen, ATabsPageShowsWholeAndThePageBeforeItStaysUntilThen) {
    openShop();
    for (int i = 0; i < 200 && shownCards(kSkinType::kBg) == 0; ++i) drawFrame();
    ASSERT_GT(shownCards(kSkinType::kBg), 0);
    // A moment for the other pages' pictures, as a player looks: those of the ball page's cards come.
    const auto& balls = SkinManager::skinBall()->getSkins();
    const auto ballsOnTheGpu = [&] {
        return std::all_of(balls.begin(), balls.end() - 1, [](const auto& skin) {
            const Texture* icon = TextureCache::get().getTextureForKey(ThemeCard::getSkinIcon(kSkinType::kBall, *skin));
            return icon && isPictureReady(icon);
        });
    };
    for (int i = 0; i < 600 && !ballsOnTheGpu(); ++i) drawFrame();
    ASSERT_TRUE(ballsOnTheGpu());

    // Its pictures were asked for as the shop opened, so the page comes at once.
    std::vector<int> counts = turnTo(kSkinType::kBall, kSkinType::kBg);
    EXPECT_LE(counts.size(), 5 + 2u);
    EXPECT_THAT(counts, testing::Each(counts.back()));

    // When they are not on the GPU, the page waits for them whole, and the ball page stays meanwhile.
    for (const auto& skin : SkinManager::skinPin()->getSkins())
        TextureCache::get().removeTextureForKey(ThemeCard::getSkinIcon(kSkinType::kPin, *skin));
    counts = turnTo(kSkinType::kPin, kSkinType::kBall);
    const int whole = counts.back();
    EXPECT_GT(whole, 0);
    EXPECT_GT(counts.size(), 5 + 1u) << "it had to wait";
    EXPECT_THAT(counts, testing::Each(testing::AnyOf(0, whole)));
    EXPECT_GT(shownCards(kSkinType::kPin), 0);
    EXPECT_EQ(shownCards(kSkinType::kBall), 0);
}

TEST_F(Shop, ARecycledCardForgetsWhatItShowed) {
    auto* card = orrin::make<ThemeCard>(scene, kSkinType::kBall, Size(250, 290));
    card->bindSkin(SkinManager::skinBall()->getSkinById(kSkinForSale));
    const WeakPtr<Node> oldFace = card->getChildren().front().get();
    card->bindSkin(nullptr);
    test::runFrames();
    EXPECT_FALSE(oldFace);

    test::tap(card);
    EXPECT_THAT(java.events("Coin_used"), IsEmpty());
}

}  // namespace
