/*
 * Builds one row of the language list: the name on the left, the select box on the right and a
 * thin line. The box starts empty, which matches _ticked, and later changes go through
 * setSelected.
 */
#include "game/dialogs/LanguageItem.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "engine/render/LayerColor.h"

using namespace engine;

namespace {

constexpr const char* kTickedBox = "setting/selectbox_sel.png";
constexpr const char* kEmptyBox = "setting/selectbox_unsel.png";

}  // namespace

bool LanguageItem::init(const std::string& name) {
    if (!FlatButton::init(kEmptyBox)) return false;
    setContentSize({610, 152});
    setIconOffset({282, 0});

    // A system font, since every row is in another script.
    Label* label = orrin::makeBoldSystemLabel(this, name, 44, {86, 93, 98, 255});
    // Anchored at its left edge, so names of different lengths start at the same place.
    label->setAnchorPoint({0, 0.5f});
    orrin::Align(label).leftMargin(32).centerY();

    orrin::make<LayerColor>(this, Color4B(189, 196, 202, 255), Size(680, 2));
    return true;
}

void LanguageItem::setSelected(bool selected) {
    // Stores the new state and compares the old one with it in one step, so the icon is set only
    // when the state changes.
    if (std::exchange(_ticked, selected) != selected) setIcon(selected ? kTickedBox : kEmptyBox);
}
