/*
 * Reports the player's yes or no on leaving a challenge to analytics and then to the opener, both
 * through choose.
 */
#include "game/events/challenge/DialogChallengeQuit.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "game/level/objects/Effects.h"

DialogChallengeQuit::DialogChallengeQuit() : EventDialog(204, {"res/challenge/img_quit.png"}) {}

void DialogChallengeQuit::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/challenge_quit_dialog.xml");
    Stats::onEvent("Challenge_quit_show");
    orrin::onClick(_content, "btn_yes", [this] { choose(kQuit); });
    orrin::onClick(_content, "btn_no", [this] { choose(kStay); });
}

// Takes anything but kQuit for staying, so a further choice would need its own event name here.
void DialogChallengeQuit::choose(Choice choice) {
    Stats::onEvent(choice == kQuit ? "Challenge_quit_yes" : "Challenge_quit_no");
    answer(choice);
}

void DialogChallengeQuit::showEnterAnimation(float delay) {
    fadeInWithContent(delay, kFadeSeconds);
}
