#include "Velko/Classes/widgets/TextWindow.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace orrin {
namespace {

/// On each side of the text, so that the scroll bar runs beside it rather than over it.
constexpr float kScrollBarRoom = 20;
/// Slate, the colour of secondary text.
constexpr Color3B kScrollBarColor{0x4A, 0x5F, 0x96};

/// A tenth of the way to the smallest scale at each try: a step that can't be seen, and few of them.
constexpr float kScaleStep = (1 - kSmallestTextScale) / 10;

/// The wrapping width at scale 1, which the label's scale has divided.
float getColumnWidth(const Label* label) {
    return label->getDimensions().width * label->getScale();
}

void setTextScale(Label* label, float column, float scale) {
    label->setScale(scale);
    label->setDimensions(column / scale, 0);
}

float getShownHeight(const Label* label) {
    return label->getContentSize().height * label->getScale();
}

}  // namespace

void fitTextInWindow(ui::ScrollView* window, Label* label, float maxHeight) {
    const float column = getColumnWidth(label);
    float scale = 1;
    setTextScale(label, column, scale);
    while (getShownHeight(label) > maxHeight && scale > kSmallestTextScale) {
        scale = std::max(kSmallestTextScale, scale - kScaleStep);
        setTextScale(label, column, scale);
    }

    const float textHeight = getShownHeight(label);
    const bool scrolls = textHeight > maxHeight;
    // Placed by its middle, as a label is.
    window->setIgnoreAnchorPointForPosition(false);
    window->setAnchorPoint({0.5f, 0.5f});
    const float width = column + 2 * kScrollBarRoom;
    window->setContentSize({width, scrolls ? maxHeight : textHeight});
    window->setInnerContainerSize({width, textHeight});
    window->setDirection(scrolls ? ui::ScrollView::Direction::kVertical : ui::ScrollView::Direction::kNone);
    window->setScrollBarEnabled(scrolls);
    window->setScrollBarColor(kScrollBarColor);
    window->setScrollBarPositionFromCornerForVertical({kScrollBarRoom / 3, 0});
    label->setAnchorPoint({0.5f, 1});
    label->setPosition({width / 2, window->getInnerContainerSize().height});
    window->jumpToTop();
}

}  // namespace orrin
