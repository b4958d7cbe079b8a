#pragma once

#include "game/events/EventDialog.h"

/// Invites the player to the champion race.
class ChampionWelcome : public EventDialog {
public:
    enum Choice : int { kPlay = 0, kLater = 1 };

    /// Opens the dialog, joins or postpones the race as the player chooses, and then calls `next`.
    static void invite(std::function<void()> next);

    ChampionWelcome();

protected:
    void makeContent() override;

private:
    void choose(Choice choice);
    void dropLaterButton();
};
