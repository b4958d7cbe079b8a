#pragma once

#include <vector>

#include "Velko/Classes/widgets/TableView.h"

namespace orrin {

/// A cell that spreads widgets of one size evenly across the table, the outer ones touching the margins.
class TableViewRow : public TableViewCell {
public:
    using Widgets = std::vector<engine::ui::Widget*>;

    bool init(Widgets widgets);

    void setMargin(const engine::ui::Margin& margin);
    const Widgets& getWidgets() const { return _widgets; }

    /// Runs by itself when the margin changes and when the row comes into view. Without a parent, the row is as wide
    /// as the screen.
    void doLayout();
    void onEnter() override;

private:
    Widgets _widgets;
    engine::ui::Margin _margin;
};

}  // namespace orrin
