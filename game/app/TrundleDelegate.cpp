/*
 * Answers what the shared orrin code asks of the game, by passing each call to the store, setting
 * or function that knows. It keeps no state of its own.
 */
#include "game/app/TrundleDelegate.h"

#include "game/app/LayoutElements.h"
#include "game/app/Sounds.h"
#include "game/dialogs/PushUpdateDialog.h"
#include "game/player/Settings.h"
#include "game/player/account/AccountStore.h"
#include "game/player/redeem/RedeemStore.h"
#include "game/services/AdManager.h"

void TrundleDelegate::playClickSound() {
    Sounds::playEffect(Sounds::EffectType::kClick);
}

void TrundleDelegate::playEffect(const std::string& path) {
    Sounds::playEffect(path);
}

bool TrundleDelegate::isVibrateOn() const {
    return Settings::isVibrateOn();
}

std::string TrundleDelegate::getAccountToken() const {
    return AccountStore::shared()->getToken();
}

int TrundleDelegate::getAccountId() const {
    return AccountStore::shared()->getAccountId();
}

void TrundleDelegate::signOut() {
    // Signing out by choice takes the same path through the store as a rejected token.
    AccountStore::shared()->onTokenRejected();
}

void TrundleDelegate::onAccountMissing() {
    AccountStore::shared()->onAccountMissing();
}

float TrundleDelegate::getBannerAdHeight() const {
    // The leading colons reach the free function in AdManager. Without them the method would call
    // itself without end, and the same goes for isBannerOnTop.
    return ::getBannerAdHeight();
}

bool TrundleDelegate::isBannerOnTop() const {
    return ::isBannerOnTop();
}

void TrundleDelegate::redeemToken(const std::string& code) {
    RedeemStore::shared()->redeemToken(code);
}

void TrundleDelegate::showPushUpdateDialog() {
    // Each "openMarket" link asks for it, and one open is enough.
    if (auto* dialog = orrin::showOneOfKind<PushUpdateDialog>("push update")) dialog->setKeepDuringTransition();
}

// Null means that the element's type is not one of the game's.
engine::Node* TrundleDelegate::makeCustomNode(orrin::NodeMaker& maker, const engine::Json& element) {
    return makeGameElement(maker, element);
}
