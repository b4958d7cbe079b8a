/*
 * Builds a drawn frame with a slightly smaller edit box centred in it, and acts as the box's
 * delegate to pass text changes on to the owner's callback.
 */
#include "Velko/Classes/widgets/TextField.h"

#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/Log.h"
#include "engine/render/DrawNode.h"

using namespace engine;

namespace orrin {
namespace {

constexpr Color3B kInk{51, 51, 51};
constexpr Size kRoomAroundText{16, 8};

}  // namespace

bool TextField::init(Size size, float fontSize) {
    setContentSize(size);
    setAnchorPoint(kAnchorMiddle);
    // Has to exist before `setOutlineColor`, which draws into it.
    _frame = make<DrawNode>(this);
    setOutlineColor(kInk);

    _editBox = make<ui::EditBox>(this, size - kRoomAroundText);
    _editBox->setPosition(size.center());
    _editBox->setFontName(defaultFontName());
    _editBox->setFontColor(kInk);
    // Drops the fraction: 28.7 becomes 28.
    _editBox->setFontSize(std::trunc(fontSize));
    _editBox->setDelegate(this);
    return true;
}

void TextField::setOutlineColor(Color4B color) {
    // Without this, each new outline would be added over the earlier ones.
    _frame->clear();
    _frame->drawRect({}, getContentSize().toVec2(), color);
}

void TextField::editBoxEditingDidBegin(ui::EditBox*) {
    log::debug("editBoxEditingDidBegin");
}

void TextField::editBoxTextChanged(ui::EditBox*, const std::string& text) {
    // Calls a copy, so the callback may replace itself while it runs.
    if (const TextCallback callback = _onTextChanged) callback(text);
}

}  // namespace orrin
