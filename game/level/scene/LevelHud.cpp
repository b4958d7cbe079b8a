#include "game/level/scene/LevelHud.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr float kWidestTitle = 500;
constexpr float kRimWidth = 3;
constexpr Color3B kPaleRim = Color3B::hex(0xF5FBFF);
constexpr Color3B kDarkRim = Color3B::hex(0x27204F);
constexpr float kGapBesideTitle = 18;
/// Makes room below the title for the hours rush's bar.
constexpr float kTitleLiftOverRush = 20;
constexpr Size kStepPadding{70, 48};
constexpr const char* kNewIconName = "theme_new_icon";

// The first levels bring the controls in one at a time.
constexpr int kFirstIndexWithButtons = 2;
constexpr int kFirstIndexWithShop = 3;

}  // namespace

void LevelHud::build() {
    _group = orrin::findChildById(&_level.scene, "node_btns");
    _title = orrin::findChildById<Label>(_group, "label_level");
    _home = orrin::findChildById<orrin::FlatButton>(_group, "btn_home");
    _restart = orrin::findChildById<orrin::FlatButton>(_group, "btn_restart");
    _theme = orrin::findChildById<orrin::FlatButton>(_group, "btn_theme");

    // The layout came first, so the group has to be lifted over the level.
    orrin::resetParent(_group, &_level.scene);
    _group->setLocalZOrder(1);
    _group->setVisible(_level.puzzle);
    if (!_level.puzzle) return;

    showTitle();
    wireButtons();
    rebuildStepPanel();
}

void LevelHud::showTitle() {
    // One text with its number, so that a language can put the number where it belongs (第12关).
    const char* key = _level.isBoss() ? "BONUS LEVEL %d" : _level.isChallenge() ? "CHALLENGE %d" : "LEVEL %d";
    _title->setString(orrin::L_FMT(key, _level.puzzle->index + 1));
    // Smaller on the numbered levels, which may have an event's entry to fit in below.
    if (_level.isOrdinary()) orrin::setFontSize(_title, 34);
    orrin::shrinkToWidth(_title, kWidestTitle);
    _titleHome = _title->getPosition();
    updateLabelColor();
}

void LevelHud::updateLabelColor() {
    const std::string color = _level.skins.getActiveSkin(kSkinType::kBg)->getString("levelColor");
    const Color4B ink = color.empty() ? Color4B(kBlack) : orrin::toColor4B(color);
    _title->setTextColor(ink);
    // The walls of a long level pass behind the title.
    const bool isDark = ink.r + ink.g + ink.b < 3 * 128;
    _title->enableOutline(isDark ? kPaleRim : kDarkRim, kRimWidth);
}

bool LevelHud::hasButtons() const {
    return !_level.isTutorial() || _level.puzzle->index >= kFirstIndexWithButtons;
}

std::vector<Rect> LevelHud::getCoveredRects() const {
    std::vector<Rect> covered;
    if (!_group || !_group->isVisible()) return covered;
    for (const Node* child : _group->getChildren()) {
        const Size size = child->getContentSize();
        if (child->isVisible() && size.width > 0 && size.height > 0) covered.push_back(child->getWorldBoundingBox());
    }
    return covered;
}

void LevelHud::wireButtons() {
    LevelControls& controls = _level.controls;
    _home->setCallBack([&controls] { controls.onBtnHomeClicked(); });
    _restart->setCallBack([&controls] { controls.onBtnRestartClicked(); });
    _theme->setCallBack([&controls] { controls.onBtnThemeClicked(); });

    const int index = _level.puzzle->index;
    _restart->setVisible(hasButtons());
    _home->setVisible(hasButtons() && _level.isOrdinary());
    _theme->setVisible(_level.isOrdinary() && index >= kFirstIndexWithShop);
    if (!_level.isOrdinary()) _restart->setIcon("game/btn_quit.png");

    // The shop opens on the next level, and should not greet the player with everything marked new.
    if (_level.isKind(PuzzleType::kNormal) && index == kFirstIndexWithShop - 1) {
        for (SkinType* type : SkinManager::shared()->getSkinTypes()) type->setAllViewd();
    }
    updateThemeNewIcon();
}

void LevelHud::updateThemeNewIcon() {
    if (!_theme->isVisible()) return;
    _theme->removeChildByName(kNewIconName);
    if (!SkinManager::shared()->haveNewSkin()) return;
    if (Sprite* mark = Sprite::create("common/icon_new.png")) {
        mark->setPosition(_theme->getContentSize().toVec2() - Vec2(24, 26));
        _theme->addChild(mark, 1, kNewIconName);
    }
}

void LevelHud::rebuildStepPanel() {
    discard(_stepPanel);
    if (_level.puzzle->stepLimit <= 0) return placeTitle();
    _stepPanel = orrin::makeScale9Sprite(_group, "common/img_city_title_bg.png", {21, 21, 1, 1});
    if (!_stepPanel) return;
    _stepPanel->setName("node_steps");
    _stepPanel->setCascadeOpacityEnabled(true);
    _stepLabel = orrin::makeBoldLabel(_stepPanel, "", 34);
    updateLabelSteps();
    placeTitle();
}

void LevelHud::placeTitle() {
    const bool overRush = _level.entries.getHoursRushEntry() != nullptr;
    _title->setPosition(_titleHome + Vec2(0, overRush ? kTitleLiftOverRush : 0));
    if (!overRush) {
        orrin::Align(_stepPanel).belowCenter(_title, 4);
        return;
    }
    // The hours rush has the room below the title, so the two share a line.
    orrin::Align(_title).centerX(_stepPanel ? -(_stepPanel->getContentSize().width + kGapBesideTitle) / 2 : 0);
    if (!_stepPanel) return;
    orrin::Align(_stepPanel).centerX((orrin::getScaledSize(_title).width + kGapBesideTitle) / 2);
    _stepPanel->setPositionY(_title->getPositionY());
}

void LevelHud::updateLabelSteps() {
    if (!_stepPanel) return;
    const int limit = _level.puzzle->stepLimit;
    _stepLabel->setString(format("%d / %d", std::min(_level.moves.getStepsUsed(), limit), limit));
    _stepPanel->setContentSize({_stepLabel->getContentSize().width + kStepPadding.width, kStepPadding.height});
    orrin::Align(_stepLabel).center();
}

void LevelHud::fadeOutButtons() {
    for (Node* button : {_home, _restart, _theme}) fadeOutTree(button);
}

void LevelHud::fadeOut() {
    _group->setLocalZOrder(30);
    fadeOutTree(_group);
}
