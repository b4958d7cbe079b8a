#pragma once

#include <string>
#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"

/// The base of the events' dialogs: a backdrop darker than the usual one, and large pictures that are dropped from the
/// texture cache when the dialog has gone. They close only by their own buttons.
class EventDialog : public orrin::DialogBase {
public:
    void onExit() override;

protected:
    explicit EventDialog(uint8_t backdropOpacity, std::vector<std::string> largePictures = {});

    std::vector<std::string> _largePictures;
};
