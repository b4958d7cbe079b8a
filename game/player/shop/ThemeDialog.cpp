/*
 * Runs the skin shop, from building its tabs and pages to reporting what was changed. makePages()
 * creates one tab and one page per kind, in the same order, so that one index serves both. A tap
 * goes through showPage(), which waits for the page's pictures before turning to it; the page view
 * then calls onPageChanged(), the one place that moves _currentPage. _wantedPage runs ahead of it
 * and decides which waiting turn still counts. While on the scene the dialog listens for event
 * themes and holds a list of pictures asked for ahead, which onExit() lets go.
 */
#include "game/player/shop/ThemeDialog.h"

#include <array>

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/io/Json.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PictureGate.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/scene/GameScene.h"
#include "game/player/Settings.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/shop/ThemePage.h"
#include "game/player/shop/ThemePageButton.h"
#include "game/player/shop/ThemePageView.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;
using orrin::Align;

namespace {

// Gives the indices of _pages, _currentPage and _wantedPage. _savedIds is indexed by the kind's
// own value instead, so the two must not be mixed.
constexpr std::array kTabOrder{kSkinType::kBg,  kSkinType::kBall,  kSkinType::kPin,
                               kSkinType::kCar, kSkinType::kEmoji, kSkinType::kWall};

/// The title row and the tabs.
constexpr float kHeaderHeight = 212;
constexpr float kTabHeight = 100;
constexpr float kTabGap = 4;
constexpr float kFadeSeconds = 0.3f;

ui::ListView* makeTabBar(Node* parent, const Rect& frame) {
    auto* bar = orrin::make<ui::ListView>(parent);
    bar->setDirection(ui::ScrollView::Direction::kHorizontal);
    bar->setScrollBarEnabled(false);
    bar->setAnchorPoint({});
    bar->setPosition(frame.origin);
    bar->setContentSize(frame.size);
    return bar;
}

void addTabGap(ui::ListView* bar) {
    ui::Widget* gap = ui::Widget::create();
    gap->setContentSize({kTabGap, kTabHeight});
    if (Scale9Sprite* rule = orrin::makeScale9Sprite(gap, "theme/img_icon_gap.png", {1, 1, 1, 1})) {
        rule->setContentSize({kTabGap, 38});
        Align(rule).center();
    }
    bar->pushBackItem(gap);
}

/// The shadow that the header casts on the cards, stretched across the shelf.
void addHeaderShadow(Node* shelf) {
    if (Sprite* shadow = orrin::makeSprite(shelf, "theme/img_tittle_bg.png")) {
        // The same order as the page view, which makePages() adds first, so the shadow is drawn
        // over the cards.
        shadow->setLocalZOrder(100);
        shadow->setScaleX((shelf->getContentSize().width + 20) / shadow->getContentSize().width - 2);
        Align(shadow).centerX().topMargin(-6);
    }
}

}  // namespace

bool ThemeDialog::init(kEnterFrom from) {
    if (!DialogBase::init(0)) return false;
    Stats::onEvent(from == kEnterFrom::kGame ? "Theme_game_enter" : "Theme_done_enter");
    return true;
}

void ThemeDialog::makeContent() {
    // Taken before any card can be tapped: reportThemeApplyEvent() compares against these ids.
    _savedIds = SkinManager::shared()->activeSkinIds();
    setColor(kWhite);
    _bgOpacity = 255;
    Settings::set(Settings::kThemeDialogEnter, true);

    _content = orrin::makeNodeWithXml(nullptr, "layout/theme_dialog.xml");
    if (!_content) return;
    orrin::onClick(_content, "btn_back", [this] {
        // onPageChanged() marks a page as viewed when the player turns away from it; the page open
        // at the end is left only through here.
        setCurrentPageItemsViewed();
        reportThemeApplyEvent();
        dismiss();
    });
    makePages();
}

void ThemeDialog::makePages() {
    const Rect safeArea = orrin::getSafeAreaRect();
    const float width = orrin::getVisibleSize().width;
    const float top = safeArea.maxY() - kHeaderHeight;
    // Keeps the last row clear of a banner at the bottom; a banner on top takes nothing from this
    // side.
    const float bottom = safeArea.minY() + (orrin::game().isBannerOnTop() ? 0 : orrin::game().getBannerAdHeight());
    const Size pageSize(width, top - bottom);
    // Six tabs and the five gaps between them fill the width exactly: at 716, a tab is 720 / 6 - 4
    // = 116 wide, and 6 * 116 + 5 * 4 = 716.
    const Size tabSize((width + kTabGap) / kTabOrder.size() - kTabGap, kTabHeight);

    Node* shelf = orrin::make<LayerColor>(_content, Color3B::hex(0xF2F6F8), Size(width, top));
    ui::ListView* tabBar = makeTabBar(_content, {0, top, width, kTabHeight});

    _pageView = orrin::make<ThemePage>(shelf);
    _pageView->setAnchorPoint({});
    _pageView->setPosition(0, bottom);
    _pageView->setContentSize(pageSize);
    _pageView->setLocalZOrder(100);
    addHeaderShadow(shelf);

    for (const kSkinType kind : kTabOrder) {
        const auto index = static_cast<int>(_pages.size());
        // Done before the tab and the page are made, so that both start from what the player owns
        // after the level check.
        SkinManager::getSkinType(kind)->checkToUnlockSkinByLevel();
        if (index > 0) addTabGap(tabBar);

        auto* tab = orrin::make<ThemePageButton>(tabBar, kind, tabSize);
        tab->setCallBack([this, index] { showPage(index); });
        tab->setSelected(index == _currentPage);
        _pages.push_back(orrin::make<ThemePageView>(_pageView, kind, pageSize, tab));
    }
    _pageView->setCurrentPageIndex(_currentPage);
    // Set once _pages is filled, because onPageChanged() looks pages up in it.
    _pageView->setPageViewListener(this);
}

void ThemeDialog::showPage(int index) {
    // The latest tap wins. After taps on 2 and then 4, the callback for page 2 finds 4 here and
    // does nothing, however late its pictures come.
    _wantedPage = index;
    ThemePageView& page = *_pages[static_cast<size_t>(index)];
    // Built out of sight, its cards wait for their pictures together, and the page is turned to once they have them.
    page.onPageVisible();
    if (!page.getTable()) return _pageView->setCurrentPageIndex(index);
    // The wait can outlast the dialog, hence the weak pointer.
    PictureGate::get().afterWaiting(*page.getTable(), [self = WeakPtr(this), index] {
        if (self && self->_wantedPage == index) self->_pageView->setCurrentPageIndex(index);
    });
}

void ThemeDialog::onEnter() {
    DialogBase::onEnter();
    TravelEventManager::shared()->addListener(this);
    // So that a tab comes whole within a frame or two. Timers wait while the dialog waits for its own pictures, so
    // these come after the first page's instead of taking their uploads.
    scheduleOnce([this] { askForOtherPages(); }, 0, "askForOtherPages");
    Node* counter = _content->getChildByName(CoinHud::kName);
    if (counter && GameScene::getCurrent()) CoinHud::raiseWhenShown(*this, *counter);
}

void ThemeDialog::askForOtherPages() {
    for (ThemePageView* page : _pages) {
        // The current page is left out, since its cards load their own pictures as they are built.
        if (page != &getCurrentPage()) std::ranges::move(page->getPicturesInView(), std::back_inserter(_picturesAhead));
    }
    orrin::askForPictures(_picturesAhead);
}

void ThemeDialog::onExit() {
    DialogBase::onExit();
    TravelEventManager::shared()->removeListener(this);
    // The exchange leaves the list empty, so entering again starts a new one instead of adding to
    // the old.
    for (const std::string& picture : std::exchange(_picturesAhead, {}))
        TextureCache::get().removeUnusedTexture(picture);
}

void ThemeDialog::onPageChanged() {
    const int page = _pageView->getCurrentPageIndex();
    if (page == _currentPage) return;
    // A swipe to another page also overrides a tapped page that is still waiting for its pictures.
    _wantedPage = page;

    // Must come before _currentPage changes, as it marks the page being left, and before
    // setSelected(), which redraws that tab's NEW badge from the result.
    setCurrentPageItemsViewed();
    getCurrentPage().getTab()->setSelected(false);
    _currentPage = page;
    getCurrentPage().getTab()->setSelected(true);
    getCurrentPage().updateAllSkinState();
}

void ThemeDialog::onEventThemeLoadFinished(int previousKind, int kind, int skinId) {
    for (ThemePageView* page : _pages) {
        const auto pageKind = static_cast<int>(page->getKind());
        // A theme that arrives for the open page under an unchanged kind needs just its own card
        // bound anew. If the kind has changed, the lists of both kinds may differ, so both pages
        // reload. Pages out of sight reload in either case.
        if (pageKind == kind && kind == previousKind && page == &getCurrentPage()) {
            page->rebindSkin(skinId);
        } else if (pageKind == kind || pageKind == previousKind) {
            page->reload();
        }
    }
}

void ThemeDialog::setCurrentPageItemsViewed() {
    SkinType* type = SkinManager::getSkinType(getCurrentPage().getKind());
    if (type->haveNewSkin()) type->setAllViewd();
}

void ThemeDialog::reportThemeApplyEvent() const {
    for (const kSkinType kind : kAllSkinKinds) {
        const int id = SkinManager::getSkinType(kind)->getActiveSkin()->getId();
        // Just the net change counts: going from skin 2 to 5 reports 5, while going from 2 to 5
        // and back to 2 reports nothing.
        if (id == _savedIds[static_cast<size_t>(kind)]) continue;
        Stats::onEvent(format("Theme_%s_apply", skinKindName(kind)), {{"content", id}});
        trackActiveSkin(kind, id);
    }
}

void ThemeDialog::showEnterAnimation(float delaySeconds) {
    const auto appear = [delaySeconds](Node* node) {
        node->setOpacity(0);
        node->runAction(sequence(delay(delaySeconds), fadeIn(kFadeSeconds)));
    };
    orrin::enableCascadeOpacityRecursively(_content);
    appear(this);
    appear(_content);

    Node* counter = _content->getChildByName(CoinHud::kName);
    if (counter && GameScene::getCurrent()) appear(counter);  // For where it goes (onEnter).
}

void ThemeDialog::showExitAnimation() {
    // Ends a fade-in that is still running, which would otherwise go on beside the exit.
    stopAllActions();
    if (CoinHud* counter = CoinHud::findCurrent()) counter->runAction(sequence(fadeOut(0), removeSelf()));
    runAction(sequence(fadeOut(0), removeSelf()));
}
