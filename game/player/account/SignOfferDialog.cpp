/*
 * Builds the sign-in offer from a layout and turns account changes into result dialogs. The
 * buttons only start an attempt; its outcome comes back through onAccountChanged, which is heard
 * between onEnter and onExit. Closing a result dialog then reports to whoever opened the offer,
 * and a success closes the offer too.
 */
#include "game/player/account/SignOfferDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/Json.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/SignResultDialogs.h"

using namespace engine;

SignOfferDialog::SignOfferDialog() {
    _bgOpacity = kSignBackdropOpacity;
}

void SignOfferDialog::makeOffer(const Offer& offer) {
    AccountStore* account = AccountStore::shared();
    const bool withApple = account->isSignInAppleSupported();
    _content = orrin::makeNodeWithXml(nullptr, offer.layout, {{"height", withApple ? "955" : "825"}});

    orrin::onClick(_content, "btn_close", [this, event = offer.closeEvent] {
        Stats::onEvent(event);
        answer(kClosed);
    });
    Node* facebook = orrin::onClick(_content, "btn_sign_fb", [account] {
        Stats::onEvent("SignIn_Facebook_click");
        account->signInFaceBook();
    });
    Node* google = orrin::onClick(_content, "btn_sign_google", [account] {
        account->signInGoogle();
        Stats::onEvent("SignIn_Google_click");
    });
    Node* apple = orrin::onClick(_content, "btn_sign_apple", [account] {
        Stats::onEvent("SignIn_Apple_click");
        account->signInApple();
    });

    // Without Apple the layout is 130 lower (825 against 955), so the two other buttons move up by
    // 30 and the description moves down to close the gap. The sign of `descriptionDrop` is turned
    // because `raise` adds to y.
    if (apple && !withApple) {
        const auto raise = [](Node* node, float by) {
            if (node) node->setPositionY(node->getPositionY() + by);
        };
        apple->removeFromParent();
        raise(facebook, 30);
        raise(google, 30);
        raise(orrin::findChildById(_content, "label_desc"), -offer.descriptionDrop);
    }
    Stats::onEvent(offer.showEvent);
}

void SignOfferDialog::onEnter() {
    DialogBase::onEnter();
    AccountStore::shared()->addListener(this);
}

void SignOfferDialog::onExit() {
    AccountStore::shared()->removeListener(this);
    DialogBase::onExit();
}

void SignOfferDialog::onAccountChanged() {
    // A change that leaves the player a guest counts as a failed attempt.
    const bool signedIn = !AccountStore::shared()->isGuest();
    // A second failure under an open error dialog is dropped, but a success arriving then still
    // gets its own dialog.
    if (_outcome && _outcomeSignedIn == signedIn) return;
    DialogBase* outcome = nullptr;
    if (signedIn) {
        outcome = orrin::show<SignSuccessDialog>();
    } else {
        outcome = orrin::show<SignErrorDialog>();
    }
    if (!outcome) return;
    _outcome = outcome;
    _outcomeSignedIn = signedIn;
    // `signedIn` is captured by value, so the report matches the dialog that was closed even if
    // the account has changed since.
    outcome->setCallback(guarded(this, [this, signedIn](int /*result*/) {
        notifyCallback(signedIn ? kSignedIn : kFailed);
        if (signedIn) dismiss();
    }));
}
