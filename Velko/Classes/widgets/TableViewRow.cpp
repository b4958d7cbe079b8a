/*
 * Lays out its widgets in one line, taking the size of the first one for all of them, and sets its
 * own height from that size and the margins.
 */
#include "Velko/Classes/widgets/TableViewRow.h"

#include "Velko/Classes/util/Align.h"

using namespace engine;

namespace orrin {

bool TableViewRow::init(Widgets widgets) {
    _widgets = std::move(widgets);
    std::erase(_widgets, nullptr);
    for (ui::Widget* widget : _widgets) addChild(widget);
    doLayout();
    return true;
}

void TableViewRow::setMargin(const ui::Margin& margin) {
    _margin = margin;
    doLayout();
}

void TableViewRow::onEnter() {
    TableViewCell::onEnter();
    // The width comes from the parent, which may be absent or different when `init` lays out the
    // row.
    doLayout();
}

void TableViewRow::doLayout() {
    if (_widgets.empty()) return;
    const Size item = _widgets.front()->getContentSize();
    const float width = Align(this).getParentSize().width;
    setContentSize({width, item.height + _margin.top + _margin.bottom});

    // The distance between the outer centres. At width 600, margins of 20 and three widgets 100
    // wide it is 460, so the pitch is 230 and the centres lie at 70, 300 and 530.
    const float firstToLast = width - _margin.left - _margin.right - item.width;
    const float pitch = _widgets.size() > 1 ? firstToLast / static_cast<float>(_widgets.size() - 1) : 0;
    Vec2 position = Vec2(_margin.left, _margin.bottom) + item.center();
    for (ui::Widget* widget : _widgets) {
        widget->setPosition(position);
        position.x += pitch;
    }
}

}  // namespace orrin
