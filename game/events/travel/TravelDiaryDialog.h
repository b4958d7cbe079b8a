#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/widgets/TableView.h"
#include "game/events/travel/EventAchievementListener.h"
#include "game/events/travel/PieceOverlay.h"

class TravelCard;
struct EventAchievement;

/// All postcards, newest first and two to a row. It reports 0 as it closes.
class TravelDiaryDialog : public orrin::DialogBase, public orrin::TableViewDataSource, public EventAchievementListener {
public:
    static std::vector<engine::Node*> makePieces(engine::Node* node, int total, int count, bool wide) {
        return piece_overlay::fill(node, total, count, wide);
    }

    void onEnter() override;
    void onExit() override;

    int numOfSections() override { return 1; }
    int numOfCellsInSection(int section) override;
    float heightOfCell(int section, int row) override;
    orrin::TableViewCell* cellAtIndex(int section, int row) override;

    void onEventAchievementLoadFinished(int eventIndex) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    /// Null for a place that has no postcard.
    EventAchievement* getCellData(int position) const;
    engine::ui::Margin getRowMargin(int row);
    TravelCard* makeCard();
    void close(float fadeSeconds);

    /// As they stood when the diary opened, newest first: a cloud merge must not shift them under the table.
    std::vector<EventAchievement*> _postcards;
    orrin::TableView* _table = nullptr;
    /// Those of the table's rows, in view or spare.
    std::vector<engine::WeakPtr<TravelCard>> _cards;
    float _exitSeconds = 0;
};
