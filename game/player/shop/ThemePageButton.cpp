/*
 * Draws one tab of the shop, with a bar while it is selected and a badge while its kind has new
 * skins. Either extra is made at most once and its pointer is nulled on removal, so repeated calls
 * are harmless. setSelected() also refreshes the badge.
 */
#include "game/player/shop/ThemePageButton.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;
using orrin::Align;

bool ThemePageButton::init(kSkinType kind, Size size) {
    if (!FlatButton::init()) return false;
    _kind = kind;
    setName(format("tab_%s", skinKindName(kind)));
    setContentSize(size);
    return true;
}

void ThemePageButton::setSelected(bool selected) {
    setIcon(format("theme/icon_%s%s.png", skinKindName(_kind), selected ? "_click" : ""));
    if (!selected) {
        removeChild(std::exchange(_selectedBar, nullptr));
    } else if (!_selectedBar) {
        _selectedBar = orrin::makeScale9Sprite(this, "theme/img_theme_slide.png", {3, 3, 1, 1});
        if (_selectedBar) _selectedBar->setContentSize({86, 7});
        Align(_selectedBar).centerX().bottomMargin(0);
    }
    updateNewIcon();
}

void ThemePageButton::updateNewIcon() {
    if (!SkinManager::getSkinType(_kind)->haveNewSkin()) {
        removeChild(std::exchange(_newMark, nullptr));
    } else if (!_newMark) {
        _newMark = Sprite::create("common/icon_new.png");
        addChild(_newMark, 100);
        // The badge's lower edge stands 32 below the tab's top: in a tab 100 high, that is 68 from
        // the bottom.
        Align(_newMark).rightBottom(35, getContentSize().height - 32);
    }
}
