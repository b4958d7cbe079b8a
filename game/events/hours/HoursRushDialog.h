#pragma once

#include "game/events/EventDialog.h"

/// Explains the hours rush: all its stages on one bar, with their prizes. It reports 0.
class HoursRushDialog : public EventDialog {
public:
    HoursRushDialog();

protected:
    void makeContent() override;

private:
    void showStages();
};
