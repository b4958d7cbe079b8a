/*
 * Exercises the scrolling containers: a table that recycles cells, page views that fill pages on
 * demand, and nested scroll views. The table fixture is its own data source and answers from a
 * list of heights, so a test changes the list by changing that data and reloading. The page tests
 * use small local sources and listeners that count builds and changes. Positions are measured from
 * the bottom left, so the top of a list has the largest y.
 */
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/EmbedScrollView.h"
#include "Velko/Classes/widgets/GoodPageView.h"
#include "Velko/Classes/widgets/RecyclePageView.h"
#include "Velko/Classes/widgets/Spacer.h"
#include "Velko/Classes/widgets/TableViewRow.h"
#include "engine/io/Json.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// A table 300 high. Each cell's tag is 100 x section + index.
class Table : public UiTest, public TableViewDataSource {
protected:
    int numOfSections() override { return static_cast<int>(heights.size()); }
    int numOfCellsInSection(int section) override { return static_cast<int>(heights[section].size()); }
    float heightOfCell(int section, int index) override { return heights[section].at(index); }
    // A null from the queue means there is nothing to reuse, and only then is a cell made and
    // counted. The tag is set every time because a reused cell still carries its old one.
    TableViewCell* cellAtIndex(int section, int index) override {
        auto* cell = table->dequeueCell();
        cellsMade += !cell;
        if (!cell) cell = create<TableViewCell>();
        cell->setTag(100 * section + index);
        return cell;
    }

    void load(std::vector<std::vector<float>> cellHeights) {
        // The heights must be in place before the source is set, since the table then asks for its
        // counts and sizes.
        heights = std::move(cellHeights);
        table->setDataSource(this);
    }

    std::vector<int> shownCells() const {
        std::vector<int> tags;
        for (const Node* cell : table->getInnerContainer()->getChildren()) tags.push_back(cell->getTag());
        return tags;
    }

    std::vector<std::vector<float>> heights;
    int cellsMade = 0;
    TableView* table = make<TableView>(scene, Size(750, 300));
};

TEST_F(Table, CellsStackFromTheTopThroughAllSections) {
    table->setPadding(20, 30);
    load({{100}, {}, {200, 50}});
    // 20 + 100 + 200 + 50 + 30 = 400; the empty section adds nothing. The first cell's centre is
    // 300 - 20 - 50 = 230, the last one's 30 + 25 = 55.
    EXPECT_EQ(table->getInnerContainerSize().height, 400);
    EXPECT_THAT(shownCells(), UnorderedElementsAre(0, 200));
    EXPECT_THAT(table->getCell(0, 0)->getWorldPosition(), IsAbout(375, 230));
    EXPECT_THAT(table->getCell(2, 1)->getPosition(), IsAbout(375, 55));

    EXPECT_EQ(table->getCell(0, 1), nullptr);
    EXPECT_EQ(table->getCell(3, 0), nullptr);
    EXPECT_EQ(table->getCellByIdx(3), nullptr);

    load({});
    EXPECT_TRUE(shownCells().empty());
}

TEST_F(Table, ALongListReusesAFewCells) {
    load({std::vector<float>(90, 100)});
    table->scrollToItem(0, 50, 0.5f);
    runSeconds(0.6f);
    // Scrolling to an item puts it in the middle of the 300 high view.
    EXPECT_THAT(table->getCell(0, 50)->getWorldPosition(), IsAbout(375, 150));
    drag({375, 50}, {375, 280});
    runSeconds(0.2f);
    // The drag lifts everything by 230. Cell 50 then spans 330 to 430 and is out of view, while
    // cell 54 spans -70 to 30 and still shows.
    EXPECT_THAT(shownCells(), UnorderedElementsAre(51, 52, 53, 54));
    EXPECT_LE(cellsMade, 5);

    table->jumpToItem(0, 89);
    // The last item cannot be centred, so the list stops at its end, where the container's y is 0.
    EXPECT_EQ(table->getInnerContainerPosition().y, 0);
}

TEST_F(Table, ReloadingCanKeepTheTopInPlaceAsTheListGrows) {
    load({std::vector<float>(10, 100)});
    table->jumpToItem(0, 4);
    heights[0].resize(20, 100);
    // The container hangs from its bottom edge, so growing from 1000 to 2000 high means moving it
    // from -400 to -1400 to keep cell 4 where it was.
    table->reloadAndKeepPosition();
    EXPECT_THAT(table->getCell(0, 4)->getWorldPosition(), IsAbout(375, 150));
    table->reloadData();
    EXPECT_THAT(table->getCell(0, 4)->getWorldPosition(), IsAbout(375, 150));
}

TEST_F(Table, ARowSpreadsItsWidgetsOverItsParent) {
    const auto item = [] { return create<Spacer>(Size(100, 80)); };
    auto* row = create<TableViewRow>(TableViewRow::Widgets{item(), item(), item()});
    row->setMargin({5, 1, 5, 3});
    // The height is 80 + 1 + 3 = 84. The third widget's centre is 750 - 5 - 50 = 695 across and 3
    // + 40 = 43 up.
    EXPECT_THAT(row->getContentSize(), IsAbout(750, 84));
    EXPECT_THAT(row->getWidgets()[2]->getPosition(), IsAbout(695, 43));

    addBox(scene, {500, 500})->addChild(row);
    // A parent 500 wide respreads the row, so the middle widget moves to 250.
    EXPECT_THAT(row->getWidgets()[1]->getPosition(), IsAbout(250, 43));
}

using Pages = UiTest;

TEST_F(Pages, APageIsBuiltOnceWhenItFirstShows) {
    struct Page : ui::Widget, GoodPageItem {
        int builds = 0;
        void initPageContent() override { ++builds; }
    };
    struct Listener : PageViewListener {
        int changes = 0;
        void onPageChanged() override { ++changes; }
    } listener;

    auto* view = make<GoodPageView>(scene);
    view->setPageViewListener(&listener);
    const std::array pages = {make<Page>(view), make<Page>(view), make<Page>(view)};
    const auto builds = [&] { return std::array{pages[0]->builds, pages[1]->builds, pages[2]->builds}; };
    runFrames(2);
    EXPECT_THAT(builds(), ElementsAre(1, 0, 0));

    // A drag this short shows the second page, which builds it, but then falls back, so no change
    // is reported.
    drag({600, 600}, {500, 600});
    runSeconds(0.5f);
    EXPECT_THAT(builds(), ElementsAre(1, 1, 0));
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_EQ(listener.changes, 0);

    drag({700, 600}, {100, 600});
    runSeconds(0.5f);
    // The second page is not built again, and the third has never shown.
    EXPECT_THAT(builds(), ElementsAre(1, 1, 0));
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_EQ(listener.changes, 1);
}

TEST_F(Pages, ARecyclingViewFillsOnlyTheCurrentPageAndItsNeighbours) {
    struct Source : PageViewDataSource {
        int numOfPages() override { return 7; }
        ui::Widget* pageAtIndex(int) override { return ui::Widget::create(); }
    } source;
    auto* view = make<RecyclePageView>(scene, Size(400, 400));
    // A page counts as filled when it has a child, so the indices tell which pages hold content at
    // the moment.
    const auto filled = [&] {
        std::vector<int> indices;
        for (ui::Widget* page : view->getItems()) {
            if (page->getChildrenCount() > 0) indices.push_back(view->getIndex(page));
        }
        return indices;
    };

    view->setDataSource(&source);
    EXPECT_THAT(filled(), ElementsAre(0, 1));
    view->setCurrentPageIndex(5);
    EXPECT_THAT(filled(), ElementsAre(4, 5, 6));
    view->reloadData();
    runFrames(2);
    EXPECT_THAT(filled(), ElementsAre(4, 5, 6));
    // Content taken off pages that are no longer near is kept for reuse.
    EXPECT_NE(view->dequeueContent(), nullptr);
}

TEST_F(Pages, NestedScrollViewsEachTakeTheGesturesOfTheirOwnDirection) {
    auto* outer =
        make<EmbedScrollView>(scene, Json{{"size", "600,600"}, {"innerSize", "1800,600"}, {"dir", "horizontal"}});
    auto* inner = make<EmbedScrollView>(outer, Json{{"size", "600,600"}, {"innerSize", "600,1800"}});
    EXPECT_EQ(inner->findParentScrollView(), outer);

    drag({300, 100}, {260, 400});
    // The drag goes 300 up and only 40 across, so the inner view takes it: from its top at 600 -
    // 1800 = -1200 to -900.
    EXPECT_THAT(inner->getInnerContainerPosition(), IsAbout(0, -900));
    EXPECT_THAT(outer->getInnerContainerPosition(), IsAbout(0, 0));
    drag({500, 300}, {200, 340});
    EXPECT_THAT(inner->getInnerContainerPosition(), IsAbout(0, -900));
    // This one is mostly sideways and goes to the outer view alone.
    EXPECT_THAT(outer->getInnerContainerPosition(), IsAbout(-300, 0));

    for (const bool shares : {false, true}) {
        inner->setPropagateTouchEvents(shares);
        inner->propagateTouchEvent(TouchPhase::kBegan, inner, {0, {500, 300}, {500, 300}, {500, 300}});
        inner->propagateTouchEvent(TouchPhase::kMoved, inner, {0, {400, 300}, {500, 300}, {500, 300}});
        // The same move of 100 to the left reaches the outer view only when the inner one passes
        // its touches on.
        EXPECT_THAT(outer->getInnerContainerPosition(), IsAbout(shares ? -400 : -300, 0));
    }
}

}  // namespace
