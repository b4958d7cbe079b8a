/*
 * Carries the game through its life: launch, background, foreground and changes of the screen's
 * size. Launch sets up the view and the services before it shows the splash scene, and the
 * background and foreground handlers pause and resume the same services in pairs. Launch and
 * resizing share fitDesignToScreen(), which derives the design area from the view's frame; a
 * resize then also rebuilds the scene from its saved state.
 */
#include "game/app/AppDelegate.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/data/Checkpointer.h"
#include "Velko/Classes/scenes/StatefulScene.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/RichText.h"
#include "game/app/DiskRoomNotice.h"
#include "game/app/Sounds.h"
#include "game/app/SplashScene.h"
#include "game/app/TrundleDelegate.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/level/scene/GameScene.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/skins/SkinManager.h"
#include "game/services/AdManager.h"
#include "game/services/UserTimeTracker.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr Size kBaseDesignSize{750, 1334};
constexpr Size kMaxDesignSize{1000, 1668};

void chooseLanguage() {
    using namespace orrin;
    setSupportedLangs({kEnglish, kFrench, kRussian, kGerman, kPortuguese, kJapanese, kSpanish, kChinese,
                       kTraditionalChinese, kKorean});
    loadStrings();
}

// Reads the frame size from the view, so the view must exist and already hold the new frame. The
// safe area is reset after each change of the design size.
void fitDesignToScreen() {
    View* view = Director::get().getView();
    view->setDesignSize(AppDelegate::getDesignSizeFor(view->getFrameSize()));
    orrin::resetSafeAreaRect();
}

void describePlayerToAnalytics() {
    // One table may serve several properties: changing levels affects max_lv and both bonus level
    // counts, and coins both coin properties.
    const std::vector<UserPropertyPrecision> levels = {{0, 1}, {100, 5}, {600, 50}};
    const std::vector<UserPropertyPrecision> plays = {{0, 1}, {100, 5}, {600, 50}, {5600, 300}};
    const std::vector<UserPropertyPrecision> coins = {{0, 10}, {1000, 50}, {6000, 200}, {26000, 600}};
    Stats::setUserPropertyPrecision("max_lv", levels);
    Stats::setUserPropertyPrecision("bonuslevel_enter", levels);
    Stats::setUserPropertyPrecision("bonuslevel_finish", levels);
    Stats::setUserPropertyPrecision("lt_lv_count", plays);
    Stats::setUserPropertyPrecision("coins_count", coins);
    Stats::setUserPropertyPrecision("lt_coins_use", coins);

    // With no active ball or pin, the property is simply not set.
    if (const Skin* ball = SkinManager::activeBall()) Stats::setUserProperty("lt_ball_skin", ball->getId());
    if (const Skin* pin = SkinManager::activePin()) Stats::setUserProperty("lt_pin_skin", pin->getId());
    AccountStore::shared()->trackUserId();
}

}  // namespace

// Keeps one side at its base length and stretches the other to the screen's shape, up to its
// limit. A frame of 1080 x 2400 has the ratio 0.45, below 750 / 1334 (about 0.562), so the height
// becomes 750 / 0.45, about 1667. A frame of 1536 x 2048 has 0.75, and the width 1334 * 0.75 =
// 1000.5 is cut to 1000. The frame's height must not be zero.
Size AppDelegate::getDesignSizeFor(Size frame) {
    const float ratio = frame.width / frame.height;
    if (ratio < kBaseDesignSize.width / kBaseDesignSize.height) {
        return {kBaseDesignSize.width, std::min(kBaseDesignSize.width / ratio, kMaxDesignSize.height)};
    }
    return {std::min(kBaseDesignSize.height * ratio, kMaxDesignSize.width), kBaseDesignSize.height};
}

AppDelegate::AppDelegate() {
    orrin::setGameDelegate(std::make_unique<TrundleDelegate>());
}

GlContextAttributes AppDelegate::getGlContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

std::vector<BlendFunc> AppDelegate::getBlendsDrawn() const {
    // No node of the game sets another; its particles and skeletons that glow do it by their colours under this one.
    return {BlendFunc::kNormal};
}

bool AppDelegate::applicationDidFinishLaunching() {
    SplashScene::decodePicturesAhead();
    chooseLanguage();
    Stats::onAppLaunch();
    UserTimeTracker::onAppLaunch();

    // A view that is already there is kept. The base size given to a new one is provisional, as
    // the next call replaces it with the size that fits the frame.
    if (!Director::get().getView()) Director::get().setView(View(kBaseDesignSize, "Trundle"));
    fitDesignToScreen();

    Stats::onEvent(velko::isSubjectToGDPR() ? "consent_gdpr_no" : "consent_gdpr_yes");
    describePlayerToAnalytics();
    AdManager::shared()->onLaunch();
    RichText::setDefaultLinkHandler(velko::openLink);
    DiskRoomNotice::watch();

    Sounds::preloadEffects();
    Sounds::playBackgroundMusic();

    Scene* splash = create<SplashScene>();
    Director::get().replaceScene(splash);
    return splash != nullptr;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::get().stopAnimation();
    AdManager::shared()->onBackground();
    Sounds::applicationDidEnterBackground();
    Stats::onAppEnterBackground();
    UserTimeTracker::onAppEnterBackground();
    // The game may be ended without a word from now on; what waits for room goes first if there is some.
    UserData::shared()->writeWaiting();
    // Comes after writeWaiting(), so that whatever that call managed to write is there before the
    // checkpoints are made.
    orrin::Checkpointer::checkpointAll();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::get().startAnimation();
    AdManager::shared()->onForeground();
    Sounds::applicationWillEnterForeground();
    Stats::onAppEnterForeground();
    UserTimeTracker::onAppEnterForeground();
    // Time went on in the background: the timed modes catch up with the clock, as a launch would find them.
    MiniEventManager::shared()->checkActiveEventTimeUp();
    // There is a current level only while one is being played, so null is an ordinary case here.
    if (GameScene* level = GameScene::getCurrent()) level->catchUpWithTheClock();
}

void AppDelegate::applicationScreenSizeChanged(int width, int height) {
    Director& director = Director::get();
    const Size frame(static_cast<float>(width), static_cast<float>(height));
    // A side of zero would spoil the ratio in getDesignSizeFor(), and a report of the size already
    // in use must not rebuild the scene for nothing.
    if (width <= 0 || height <= 0 || !director.getView() || director.getView()->getFrameSize() == frame) return;
    // Has to precede fitDesignToScreen(), which works from the view's frame size.
    director.getView()->setFrameSize(frame);
    fitDesignToScreen();

    // A scene that is on its way in was built for the old size just the same.
    Scene* shown = director.getNextScene() ? director.getNextScene() : director.getRunningScene();
    // The state to restore belongs to the scene that is coming in, not to the transition around
    // it.
    if (const auto* transition = dynamic_cast<TransitionScene*>(shown)) shown = transition->getInScene();
    auto* scene = dynamic_cast<orrin::StatefulScene*>(shown);
    // Replaces the scene by one that its state builds anew, now for the new design size. With no
    // scene, one of another kind, or one without a state, the cast or getState() gives null and
    // what is shown stays as it is.
    if (orrin::SceneState* state = scene ? scene->getState() : nullptr) director.replaceScene(state->restore());
}
