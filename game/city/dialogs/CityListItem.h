#pragma once

#include "engine/ui/Widget.h"
#include "game/city/model/CityRecords.h"

/// One card of the city list: an open city, a locked one, or, for an entry without a name, a city yet to come.
class CityListItem : public engine::ui::Widget {
public:
    bool init();

    void setInfo(const CityInfo& info, bool locked);

    /// Runs on a click, whatever the card shows.
    std::function<void(const CityInfo&)> callback;

private:
    void showCity();
    void showLock();
    void showContinue();
    void showComingSoon();

    CityInfo _info;
    engine::Node* _frame = nullptr;
};
