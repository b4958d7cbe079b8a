/*
 * Answers the game's ad calls without a network. A request is noted first, then its answers are
 * queued through replyLater, so the game gets none of them inside its own call. A rewarded video
 * ends by the preset answer or by how an AdCard closes; an interstitial opens and closes at once.
 */
#include "host/java/DesktopAds.h"

#include "engine/scene/Director.h"
#include "game/services/JavaEntries.h"
#include "host/java/AdCard.h"
#include "host/java/JavaMethods.h"

using namespace engine;
using velko::kAdsClass;

namespace host {
namespace {

// A watched video gives two calls, completed and then closed; one left early gives only closed.
void finishRewarded(bool watched) {
    if (watched) entry::onRewardAdCompleted();
    entry::onRewardAdClosed();
}

}  // namespace

DesktopAds::DesktopAds(JavaMethods& methods, const DesktopJava::Options& options)
    : _methods(methods), _options(options) {
    methods.add(kAdsClass, "isAdReady", [this](int placementId) { return isReady(placementId); });
    methods.add(kAdsClass, "showAd", [this](int placementId, const std::string&) { show(placementId); });

    // With a height of 0 the banner never counts as showing.
    methods.add(kAdsClass, "showBannerAd", [this] { _bannerShowing = _options.bannerPixels > 0; });
    methods.add(kAdsClass, "hideBannerAd", [this] { _bannerShowing = false; });
    methods.add(kAdsClass, "getBannerHeight", [this] { return _options.bannerPixels; });

    // No ad network hears of the player, so there is no consent to ask for and nothing is earned.
    methods.add(kAdsClass, "isSubjectToGDPR", [] { return false; });
    methods.add(kAdsClass, "showGdprDialog", [](bool) {});
    methods.add(kAdsClass, "enableShowGdpr", [] {});
    methods.add(kAdsClass, "setGameLevel", [](int) {});
    methods.add(kAdsClass, "showAdDebugUI", [] {});
    methods.add(kAdsClass, "getAdLTV", [] { return 0.0; });
    methods.add(kAdsClass, "getAdTop30Count", [] { return 0; });
}

DesktopAds::~DesktopAds() {
    // The overlay belongs to the Director, so a card left there would run on without this object.
    if (_card) _card->removeFromParent();
}

bool DesktopAds::isReady(int placementId) const {
    return _answer != AdAnswer::kFail && (entry::isRewardAd(placementId) || _options.interstitials);
}

void DesktopAds::show(int placementId) {
    _requests.push_back(placementId);
    // Rewarded requests skip the isReady test, because a failing one must still be answered. An
    // interstitial that is not ready gets no answer at all.
    if (entry::isRewardAd(placementId)) {
        // The answer is copied at the request, so a later setAnswer does not change one that is
        // already waiting.
        _methods.replyLater([this, answer = _answer] { playRewarded(answer); });
    } else if (isReady(placementId)) {
        _methods.replyLater(entry::onInterstitialShowing);
        _methods.replyLater(entry::onInterstitialClosed);
    }
}

void DesktopAds::playRewarded(AdAnswer answer) {
    // The card is tried only for kPlay, and before the game hears of a start, so a card that
    // cannot be made counts as a failed ad.
    if (answer == AdAnswer::kFail || (answer == AdAnswer::kPlay && !showCard())) return entry::onRewardAdFailed();
    entry::onRewardAdStarted();
    entry::onRewardAdShowing();
    // For kPlay the ending comes later, from the card's callback.
    if (answer != AdAnswer::kPlay) finishRewarded(answer == AdAnswer::kReward);
}

bool DesktopAds::showCard() {
    // A card that is still running answers the new request too.
    if (_card && _card->getParent()) return true;
    auto* card = orrin::make<AdCard>(&Director::get().getOverlay());
    if (card) card->setCallback([](int result) { finishRewarded(result == AdCard::kWatched); });
    _card = card;
    return card != nullptr;
}

}  // namespace host
