/*
 * Shows the event's progress on a button and turns won levels into stages, and full stages into a
 * postcard piece. After a win, `runCollectAnimation` sends a star, its landing adds the stage, and
 * `checkToCollectReward` then opens the collect dialog if the stages are full. The bar's
 * visibility doubles as state: while it is hidden, neither step treats the event as running.
 * `next` is called on every path of the reward check, at once or when the dialog reports.
 */
#include "game/events/travel/TravelEntry.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "game/events/EventDisplay.h"
#include "game/events/travel/TravelCollectDialog.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr Size kSize{112, 118};
constexpr const char* kNewIconName = "icon_new";
/// How many levels before the event opens its first postcard is fetched.
constexpr int kPrefetchLevels = 10;
/// Between the stars of two entries.
constexpr float kStarGapSeconds = 0.3f;

}  // namespace

TravelEntry* TravelEntry::showIfAny() {
    TravelEventManager* manager = TravelEventManager::shared();
    if (!manager->isEventOpen()) {
        // With a start index of 30, loading begins at index 20, so the data can be there before
        // the event opens.
        if (UserData::shared()->getClassicIndex() + kPrefetchLevels >= velko::getIntConfig("Travel_start_index")) {
            manager->loadData();
        }
        return nullptr;
    }

    auto* entry = engine::create<TravelEntry>();
    if (!Settings::getBool(Settings::kDailyEntryFirstEnterFlag, false)) {
        Settings::set(Settings::kDailyEntryFirstEnterFlag, true);
        Stats::onEvent("Travel_entry_show");
    }
    return entry;
}

bool TravelEntry::init() {
    if (!FlatButton::init()) return false;
    setContentSize(kSize);
    makeContent();
    orrin::enableCascadeOpacityRecursively(this);
    // The bar is made only after its fill, so a bar that exists means the fill does too, and the
    // other methods use both without checks.
    return _bar != nullptr;
}

void TravelEntry::makeContent() {
    setIcon("travel/btn_diary.png");
    _barFill = orrin::OrrinProgressTimer::create(Sprite::create("travel/img_progress.png"));
    if (_barFill) _bar = Scale9Sprite::create("travel/img_progress_bg.png", {10, 10, 2, 2});
    if (!_bar) return;

    _bar->setContentSize({89, 30});
    addChild(_bar, 10);
    Align(_bar).center({0, -34});
    _barFill->setHorizontalBar();
    _bar->addChild(_barFill, 0, "progress_timer");
    Align(_barFill).center();
    _barLabel = orrin::makeBoldLabel(_barFill, "", 22, kBlack);
    _barLabel->setName("progress_label");
    Align(_barLabel).center();
    updateState();
}

void TravelEntry::updateState() {
    updateIconNew();
    updateProgress();
}

void TravelEntry::updateIconNew() {
    // Removed first, so that repeated calls neither stack marks nor leave an outdated one.
    removeChildByName(kNewIconName);
    if (!TravelEventManager::haveNewPostcard()) return;
    if (Sprite* mark = Sprite::create("common/icon_new.png")) {
        mark->setPosition(kSize.toVec2() - Vec2(26, 29));
        addChild(mark, 1, kNewIconName);
    }
}

void TravelEntry::updateProgress() {
    TravelEventManager* manager = TravelEventManager::shared();
    // Comes before the event is read, so that the bar reflects the state after this check.
    manager->checkEventBegin();
    _bar->setVisible(manager->getActiveEvent() && manager->isEventOnGoing());
    if (!_bar->isVisible()) return;

    const int total = manager->getPieceTotalStage();
    // Capped, so that 12 stages of 10 read as 10/10.
    const int stages = std::min(manager->getCurEventStage(), total);
    _barFill->setPercentage(percentOf(stages, total));
    _barLabel->setString(format("%d/%d", stages, total));
}

// A won level

void TravelEntry::runCollectAnimation(int index) {
    if (!_bar->isVisible()) return fadeOutTree(this);
    orrin::enableCascadeOpacityRecursively(this);
    // The second entry's star, with index 1, starts 100 further right, swings less and waits 0.3
    // seconds.
    const StarFlight::Path path{.start = {index > 0 ? 100.f : 0.f, 0},
                                .pull = {150, -10},
                                .swing = {index > 0 ? -220.f : -420.f, -420},
                                .wait = static_cast<float>(index) * kStarGapSeconds};
    _star.launch(this, "bubblecup/img_star.png", path, [this] { onStarLanded(); });
}

void TravelEntry::onStarLanded() {
    // Added on landing and not at launch, so a reward check made before the star lands still reads
    // the old count.
    TravelEventManager::shared()->addEventStage(1);
    updateProgress();
}

void TravelEntry::stopCollectAnimtion() {
    _star.stop();
}

void TravelEntry::checkToCollectReward(Node* particles, std::function<void()> next) {
    TravelEventManager* manager = TravelEventManager::shared();
    const TravelEvent* event = manager->getActiveEvent();
    if (!_bar->isVisible() || !event || manager->getCurEventStage() < manager->getPieceTotalStage()) return next();

    // First, because the last piece ends the event.
    const int coins = event->getCoinReward();
    // Must come before `finishPiece` below, since the promise is worked out from the count without
    // the coming piece. `coins` also goes to the dialog, which may need it for a piece won by
    // video.
    std::optional<PromisedCoins> reward = TravelCollectDialog::promiseCoinsFor(manager->getActiveAchi(), coins);
    auto* dialog = orrin::show<TravelCollectDialog>(manager->finishPiece(true), this, coins);
    if (!dialog) return next();
    if (reward) dialog->takePromise(std::move(*reward));

    if (particles) {
        // The particles move into the dialog so that they go on showing with it, and return to the
        // scene when it reports.
        particles->setLocalZOrder(0);
        orrin::resetParent(particles, dialog);
    }
    // Once hidden, the bar makes later calls here go straight to `next`, until `updateProgress`
    // shows it again.
    _bar->runAction(sequence(delay(0.5f), hideSelf()));
    // The particles are held weakly, as they may be gone by the time the dialog reports. `next` is
    // moved only here, after the early returns that call it.
    dialog->setCallback([dialog, particles = WeakPtr(particles), next = std::move(next)](int /*result*/) {
        if (particles) {
            particles->setLocalZOrder(-100);
            orrin::resetParent(particles, dialog->getScene());
        }
        next();
    });
}
