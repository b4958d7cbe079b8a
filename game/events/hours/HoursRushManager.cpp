/*
 * Gives the game its one rush manager, and lets a running rush pass without asking `hasQualified`
 * again.
 */
#include "game/events/hours/HoursRushManager.h"

#include "engine/core/Immortal.h"

HoursRushManager* HoursRushManager::shared() {
    static engine::Immortal<HoursRushManager> instance;
    return instance.get();
}

bool HoursRushManager::preconditionOK() const {
    return getState() == kRunning || hasQualified("Hoursrush_start_index", "Hoursrush_login_day_condition");
}
