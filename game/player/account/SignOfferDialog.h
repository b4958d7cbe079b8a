#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "game/player/account/AccountListener.h"

/// What SignInDialog and SignGuideDialog share: one button for each way to sign in, and the outcome of the attempt.
class SignOfferDialog : public orrin::DialogBase, public AccountListener {
public:
    /// After kFailed the dialog stays open for another try, so it reports again.
    enum Result { kClosed, kSignedIn, kFailed };

    void onAccountChanged() override;
    void onEnter() override;
    void onExit() override;

protected:
    struct Offer {
        const char* layout;
        const char* showEvent;
        const char* closeEvent;
        /// How far the description moves down when there is no Apple button.
        float descriptionDrop;
    };

    SignOfferDialog();
    void makeOffer(const Offer& offer);

private:
    /// The outcome on screen, and whether it says signed in: attempts that fail while it is open need no second one.
    engine::WeakPtr<orrin::DialogBase> _outcome;
    bool _outcomeSignedIn = false;
};
