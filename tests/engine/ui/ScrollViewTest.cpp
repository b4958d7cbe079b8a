/*
 * Drives scrolling lists and paged views with simulated touches and wheel turns, then checks where
 * the inner container ends up. Each test shows a scene, adds a 400 by 600 view and plays gestures
 * on it. Where motion goes on after a gesture, time is run so that coasting and snapping can
 * finish. Lists are read through scrollOf, paged views through a subclass that records positions
 * and page changes as they happen.
 */
#include <gmock/gmock.h>

#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Gestures.h"

namespace engine::ui {
namespace {

constexpr Size kView{400, 600};

/// Ten rows of 200, so the top is at -1400.
ListView* addList(Node* parent, int* clicks = nullptr) {
    ListView* list = ListView::create();
    list->setContentSize(kView);
    list->setBounceEnabled(true);
    for (int index = 0; index < 10; ++index) {
        Widget* row = Widget::create();
        row->setContentSize({400, 200});
        // Rows take touches only when there is a counter, because the callback increments through
        // clicks without a null check.
        row->setTouchEnabled(clicks != nullptr);
        row->setClickCallback([clicks] { ++*clicks; });
        list->addChild(row);
    }
    parent->addChild(list);
    return list;
}

float scrollOf(const ScrollView* view) {
    return view->getInnerContainerPosition().y;
}

struct WatchedPages : PageView {
    bool init(Node* parent) {
        setContentSize(kView);
        setBounceEnabled(true);
        for (int page = 0; page < 3; ++page) addPage(Widget::create());
        parent->addChild(this);
        return true;
    }
    void moveInnerContainer(Vec2 delta, bool canBounceBack) override {
        // The base moves first, so the position and page index read below already include this
        // move.
        PageView::moveInnerContainer(delta, canBounceBack);
        lastSeenX = getInnerContainerPosition().x;
        if (seen.empty() || seen.back() != getCurrentPageIndex()) {
            // The page is recorded before the setter runs. If the setter moves the container
            // again, the nested call finds the same index at the back and goes no deeper.
            seen.push_back(getCurrentPageIndex());
            setCurrentPageIndex(getCurrentPageIndex());  // As a tab bar that follows the pages does.
        }
    }

    std::vector<int> seen;
    float lastSeenX = 0;
};

TEST(ScrollView, DragScrollsAndCancelsTheClickButAWobbleDoesNot) {
    int clicks = 0;
    ListView* list = addList(test::showScene(), &clicks);
    // A movement of about 10 units still counts as a tap. The 150 units further down scroll from
    // -1400 to -1250 and add no click.
    test::drag({200, 300}, {203, 310});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scrollOf(list), -1400);

    test::drag({200, 300}, {200, 450});
    test::runSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scrollOf(list), -1250, 0.01);
}

TEST(ScrollView, FlingCoastsAndComesToRestAtTheEnd) {
    for (const bool bounce : {true, false}) {
        ListView* list = addList(test::showScene());
        list->setBounceEnabled(bounce);
        test::flick({200, 50}, {200, 550});
        float furthest = -1400;
        for (int frame = 0; frame < 150; ++frame) {
            test::runFrames();
            furthest = std::max(furthest, scrollOf(list));
        }
        // With bounce the fling overshoots 0, the bottom end, by less than half a view and comes
        // back. Without it the container must not pass 0.
        EXPECT_EQ(furthest > 0, bounce);
        EXPECT_LT(furthest, kView.height / 2);
        EXPECT_NEAR(scrollOf(list), 0, 0.01);
        EXPECT_FALSE(list->isAutoScrolling());
    }
}

TEST(ScrollView, DragGoesOnWhenTheRowUnderTheFingerIsRemoved) {
    int clicks = 0;
    ListView* list = addList(test::showScene(), &clicks);
    // The touch begins on row 0, which covers heights 400 to 600, and that row goes while the
    // finger is down. Later moves must still reach the list.
    test::pull({200, 500}, {200, 600});
    list->removeItem(0);
    test::runFrames();
    const float before = scrollOf(list);
    test::touch(TouchPhase::kMoved, {200, 700});
    EXPECT_NEAR(scrollOf(list), before + 100, 0.01);

    // Nine rows make 1800, so the top is now at 600 - 1800 = -1200. The finger pulls far past it
    // and the release must bring the list back.
    test::touch(TouchPhase::kMoved, {200, 0});
    test::touch(TouchPhase::kEnded, {200, 0});
    test::runSeconds(1);
    EXPECT_NEAR(scrollOf(list), -1200, 0.01);
}

TEST(ScrollView, WheelTurnsAddUp) {
    ListView* list = addList(test::showScene());
    EXPECT_FALSE(EventDispatcher::get().dispatchWheel({600, 300}, -1));
    EventDispatcher::get().dispatchWheel({200, 300}, -1);
    // The second turn comes before the first has had time to play out, yet both count in full:
    // -1400 + 2 * 120 = -1160.
    EventDispatcher::get().dispatchWheel({200, 300}, -1);
    test::runSeconds(1);
    EXPECT_NEAR(scrollOf(list), -1160, 0.01);
}

TEST(ListView, FollowsInsertionAndRemovalWithoutLosingItsPlace) {
    ListView* list = addList(test::showScene());
    list->setItemsMargin(10);
    list->jumpToItem(4);
    Widget* watched = list->getItem(4);
    EXPECT_EQ(watched->getWorldPosition(), kView.center());

    list->getItem(9)->removeFromParent();
    test::runFrames();
    EXPECT_EQ(list->getInnerContainerSize().height, 9 * 200 + 8 * 10);
    EXPECT_EQ(watched->getWorldPosition(), kView.center());

    // Item 8 is already in the list, so this moves it: the count stays 9 and the watched row
    // shifts from 4 to 5.
    list->insertItem(list->getItem(8), 0);
    list->jumpToTop();
    EXPECT_EQ(list->getItemCount(), 9);
    EXPECT_EQ(list->getIndex(watched), 5);
    EXPECT_EQ(list->getItem(0)->getWorldPosition(), Vec2(200, 500));
}

TEST(PageView, EveryMoveGoesThroughMoveInnerContainer) {
    auto* pages = create<WatchedPages>(test::showScene());
    EXPECT_THAT(pages->seen, testing::ElementsAre(0));

    pages->setCurrentPageIndex(2);
    // The last page is 2, so 7 must leave the container at -2 * 400 = -800.
    pages->setCurrentPageIndex(7);
    EXPECT_EQ(pages->lastSeenX, -800);

    // Moving 250 to the right gives -800 + 250 = -550, which is nearer to page 1 at -400 than to
    // page 2, so the release settles there.
    test::pull({50, 300}, {300, 300});
    EXPECT_NEAR(pages->lastSeenX, -550, 0.01);
    test::touch(TouchPhase::kEnded, {300, 300});
    test::runSeconds(1);
    EXPECT_NEAR(pages->lastSeenX, -400, 0.01);
    EXPECT_THAT(pages->seen, testing::ElementsAre(0, 2, 1));

    pages->removeAllPages();
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
}

TEST(PageView, ShortDragFallsBackButShortFlickTurns) {
    auto* pages = create<WatchedPages>(test::showScene());
    // A quarter of a page is too little for a slow drag; the same distance as a flick turns the
    // page by its speed.
    test::drag({300, 300}, {200, 300});
    test::runSeconds(1);
    EXPECT_NEAR(pages->lastSeenX, 0, 0.01);

    test::flick({300, 300}, {200, 300});
    test::runSeconds(1);
    EXPECT_NEAR(pages->lastSeenX, -400, 0.01);
}

TEST(PageView, SharesGesturesWithTheListOnItsPage) {
    int clicks = 0;
    auto* pages = create<WatchedPages>(test::showScene());
    ListView* list = addList(pages->getItem(0), &clicks);

    // The gesture starts mostly vertical, so the list claims it, and the 280 units sideways that
    // follow must not move the pages.
    test::pull({300, 100}, {290, 200});
    test::touch(TouchPhase::kMoved, {10, 200});
    // The finger rests before it lifts, so that the release does not fling the list beyond -1300.
    test::runSeconds(0.2f);
    test::touch(TouchPhase::kEnded, {10, 200});
    EXPECT_NEAR(scrollOf(list), -1300, 0.01);
    EXPECT_EQ(pages->lastSeenX, 0);

    test::drag({350, 100}, {50, 180});
    test::runSeconds(1);
    EXPECT_NEAR(scrollOf(list), -1300, 0.01);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::ui
