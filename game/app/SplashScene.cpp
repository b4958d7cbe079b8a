/*
 * Shows the logo while the game signs in, then leads to the level. Building the scene makes the
 * picture and starts the sign-in, whose answer sets off the update checks and the account sync by
 * itself. The way to the level is a separate chain: the end of the enter transition asks for
 * tracking permission, the answer schedules the start, AttRewardDialog has its turn, and startGame
 * replaces the scene. Nothing in that chain waits for the sign-in.
 */
#include "game/app/SplashScene.h"

#include "Velko/Classes/events/EventAssetManager.h"
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/scenes/TransitionCustom.h"
#include "Velko/Classes/services/ABTestingManager.h"
#include "Velko/Classes/services/IntentDispatcher.h"
#include "Velko/Classes/services/UpdateChecker.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/LoadingLayer.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/level/model/Puzzle.h"
#include "game/level/scene/GameScene.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/redeem/RedeemStore.h"
#include "game/results/AttRewardDialog.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using namespace orrin;

namespace {

// Set by createContent and looked up by startGame, which moves the whole picture by this name.
constexpr const char* kContentName = "content";
constexpr const char* kLogo = "res/logo.png";
constexpr const char* kAnimation = "spine/splash_loading.json";
constexpr const char* kAnimationPicture = "spine/splash_loading.png";
constexpr const char* kSheets[] = {"res/main.plist", "voui/voui.plist"};
// The sheets' textures, looked up in the cache by these paths, so readSheets has to come first.
constexpr const char* kSheetPictures[] = {"res/main.png", "voui/voui.png"};
constexpr float kSecondsBeforeDecodingSheets = 0.1f;

/// From the screen's middle to that of each link.
constexpr float kLinkOffset = 180;
constexpr float kLinkMaxWidth = 330;

// The offset counts from the middle of the screen, negative to the left. The callback holds its
// own copy of the address, so the caller's string need not last.
FlatButton* makeLink(Node* parent, const std::string& textKey, float offset, const std::string& url) {
    auto* link = make<FlatButton>(parent);
    link->configure([&] {
        link->setText(L_STR(textKey), 26);
        link->setTextColor(kBlack);
        link->enableUnderline();
        link->enableAutoScale(kLinkMaxWidth);
    });
    Align(link).centerX(offset).bottomMargin(200);
    link->setCallBack([url] { velko::openLink(url); });
    return link;
}

/// May well run after the splash has gone.
void onSignedIn(bool ok) {
    // Only these steps need a successful sign-in. The tests and the sync below are asked for
    // either way.
    if (ok) {
        // Codes used while the server could not be told, or before a kill let it hear of them.
        RedeemStore::shared()->tellServer();
        UpdateChecker::startCheck();
        PuzzleStore::shared()->checkUpdate();
        EventAssetManager::shared()->checkUpdate();
    }
    ABTestingManager::shared()->preloadTests(UserData::shared()->getGlobalIndex() + 1);
    AccountStore::shared()->syncDataFromServer([](bool replaced) {
        // The scene stays null when no data was replaced or no level is up, and then nothing
        // restarts.
        if (GameScene* scene = replaced ? GameScene::getCurrent() : nullptr) scene->restartGame(false);
    });
}

/// A player who left the game after failing a bonus level is not made to face it again.
void skipFailedBonusLevel() {
    // Read when no failure was recorded, so that a missing setting matches no level index from
    // zero up.
    constexpr int kNoneFailed = -1;
    if (!PuzzleStore::isNextGameBossLevel()) return;
    const Puzzle* next = PuzzleStore::shared()->loadNextGame();
    if (!next || next->kind != PuzzleType::kBonus) return;
    if (next->index != Settings::getInt(Settings::kLastBossFailedLevel, kNoneFailed)) return;
    UserData::shared()->setBossSkip(true);
    // If the failed bonus level has index 4, the boss index moves on to 5.
    UserData::shared()->setBossIndex(next->index + 1);
}

}  // namespace

// Loads under the same paths that the splash shows and that onExit drops from the cache again.
void SplashScene::decodePicturesAhead() {
    for (const char* picture : {kLogo, kAnimationPicture}) engine::decodeAhead(TextureCache::get().addImage(picture));
}

void SplashScene::readSheets() {
    for (const char* sheet : kSheets) SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
}

bool SplashScene::init(SceneState* state) {
    if (!StatefulScene::init(state)) return false;
    createContent();
    loadRes();
    return true;
}

void SplashScene::createContent() {
    auto* content = make<LayerColor>(this, kWhite);
    content->setName(kContentName);

    Align(makeSprite(content, kLogo)).center({0, 84});
    // The splash goes on without its animation when that cannot be made.
    if (auto* animation = make<SpineAnimation>(content, kAnimation)) {
        animation->setAnimation(1, "splash_loading", true);
        Align(animation).center({0, -140});
    }
    Align(makeLabel(content, L_STR("Loading..."), 30, kBlack)).center({10, -188});
    createPrivacyTermsBtns(content);
    // Comes after the last child has been added, since the pass can reach only nodes that are
    // already there.
    enableCascadeOpacityRecursively(this);
}

void SplashScene::createPrivacyTermsBtns(Node* parent) {
    _privacyButton = makeLink(parent, "Privacy Policy", -kLinkOffset, kPrivacyUrl);
    _termsButton = makeLink(parent, "Terms of Service", kLinkOffset, kTermsUrl);
}

void SplashScene::loadRes() {
    MiniEventManager::shared()->checkActiveEventTimeUp();
    // What the last run was killed before it could credit. A splash that is rebuilt finds nothing more.
    CoinAnimation::payOwedCoins();
    // The callback is a free function that holds nothing of this scene, so the answer may come
    // after the splash is gone.
    AccountStore::shared()->signInAnonymously(onSignedIn);
    readSheets();  // Done already, unless the launch could not read them ahead.
    setDefaultDialogAnimation(DialogBase::AnimationStyle::kSoftScale);
    // The level's sheets are decoded while the splash plays, once its own pictures have been shown.
    scheduleOnce(
        [] {
            for (const char* picture : kSheetPictures)
                engine::decodeAhead(TextureCache::get().getTextureForKey(picture));
            LoadingLayer::askForPictures();  // It covers the splash as the level comes.
        },
        kSecondsBeforeDecodingSheets, "decodeSheets");
}

void SplashScene::onEnterTransitionDidFinish() {
    StatefulScene::onEnterTransitionDidFinish();
    Settings::set(Settings::kPrivacyAccepted, true);
    scheduleOnce(velko::requestAndroidNotificationPermission, 0.5f, "notification");
    // The start is scheduled from the answer, not beside the request: the level cannot begin while
    // the player is still being asked. The guard ties the callback to this scene.
    velko::requestAdTrackingAuthorization(guarded(this, [this] { scheduleStartDelayed(1); }));
}

void SplashScene::scheduleStartDelayed(float seconds) {
    const auto start = [this] {
        velko::enableShowGdpr();
        // Passing through an action lets startGame run in the scene's own update instead of inside
        // the dialog's callback.
        AttRewardDialog::checkIfShow(guarded(this, [this] { runAction(call([this] { startGame(); })); }));
    };
    scheduleOnce(start, seconds, "start");
}

// Runs at the end of the chain, and the order matters: a failed bonus level is skipped before
// GameScene is created, and the picture is in the cover before the scene is replaced. Without a
// running cover the picture simply stays in the splash.
void SplashScene::startGame() {
    skipFailedBonusLevel();

    // The picture moves into the cover, which outlives this scene: the iris opens in the middle of the logo.
    if (const LoadingLayer* cover = LoadingLayer::show(false, false); cover && cover->isRunning()) {
        resetParent(findChildById(this, kContentName), cover->getBackgroundNode());
    }
    IntentDispatcher::processCachedUrl();
    // The links have moved along with the picture and stay visible on the cover, so they are
    // switched off lest a tap open a page during the change.
    for (FlatButton* link : {_privacyButton, _termsButton}) {
        link->setEnabled(false);
        link->setTouchEnabled(false);
    }
    // The level scene is created inside the call, half a second from now, and not while this
    // sequence is being put together.
    runAction(sequence(delay(0.5f), call([] {
                           Director::get().replaceScene(
                               TransitionCustom::create(engine::create<GameScene>(), "trans/trans_loading"));
                       })));
}

// Takes the splash's two pictures out of the texture cache, as the level has no use for them
// there. A splash built later loads them again.
void SplashScene::onExit() {
    StatefulScene::onExit();
    TextureCache::get().removeTextureForKey(kLogo);
    TextureCache::get().removeTextureForKey(kAnimationPicture);
}
