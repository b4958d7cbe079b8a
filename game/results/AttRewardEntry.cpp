/*
 * Sets up a gift button, 100 by 100, that reports its showing and fades away for good when tapped.
 */
#include "game/results/AttRewardEntry.h"

#include "Velko/Classes/analytics/Stats.h"
#include "game/level/objects/Effects.h"

bool AttRewardEntry::init() {
    if (!FlatButton::init("att/img_gift_s.png")) return false;
    setContentSize({100, 100});
    setCallBack([this] { fadeOutAndRemove(this, 0.2f); });
    Stats::onEvent("Att_reward_entry_show");
    return true;
}
