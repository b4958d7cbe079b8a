#pragma once

#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/widgets/TableView.h"
#include "game/city/model/CityRecords.h"

/// All cities as cards in rows of three. Choosing an open one travels there.
class CityListDialog : public orrin::DialogBase, public orrin::TableViewDataSource {
public:
    /// Asks for what the list shows, each city's picture among it, so that it comes whole when it is opened.
    static void askForPictures();

    int numOfSections() override { return 1; }
    int numOfCellsInSection(int section) override;
    float heightOfCell(int /*section*/, int /*row*/) override { return 389; }
    orrin::TableViewCell* cellAtIndex(int section, int row) override;

    void onExit() override;

protected:
    void makeContent() override;
    void showExitAnimation() override;

private:
    void choose(const CityInfo& city, bool locked);

    std::vector<CityInfo> _cities;
    /// How many, from the first, are open.
    int _unlockedCount = 1;
    orrin::TableView* _table = nullptr;
};
