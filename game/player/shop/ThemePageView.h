#pragma once

#include <string>
#include <vector>

#include "Velko/Classes/widgets/GoodPageView.h"
#include "Velko/Classes/widgets/TableView.h"
#include "game/player/skins/SkinKind.h"

namespace orrin {
class TableViewRow;
}
class ThemeCard;
class ThemePageButton;

/// One page of the shop: the skins of one kind, three to a row, and a "coming soon" card after them.
class ThemePageView : public engine::ui::Widget, public orrin::GoodPageItem, public orrin::TableViewDataSource {
public:
    bool init(kSkinType kind, engine::Size size, ThemePageButton* tab);

    kSkinType getKind() const { return _kind; }
    ThemePageButton* getTab() const { return _tab; }

    /// Redraws the cards' states and the tab's badge.
    void updateAllSkinState();
    /// For when one skin's picture has changed.
    void rebindSkin(int skinId);
    /// For when skins have come or gone.
    void reload();
    /// Null until the page has been seen.
    orrin::TableView* getTable() const { return _table; }
    /// The pictures of the cards that the page shows first, at its top.
    std::vector<std::string> getPicturesInView();

    void initPageContent() override;
    int numOfSections() override { return 1; }
    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    orrin::TableViewCell* cellAtIndex(int section, int row) override;

private:
    int countShownSkins() const;
    engine::ui::Margin getRowMargin(int row);
    orrin::TableViewRow* makeRow();
    void bindSkin(const orrin::TableViewRow& row, int first) const;

    kSkinType _kind = kSkinType::kBall;
    ThemePageButton* _tab = nullptr;
    /// Null until the page has been seen.
    orrin::TableView* _table = nullptr;
    /// Those of every row made so far, in view or not. The table keeps them.
    std::vector<ThemeCard*> _cards;
};
