#pragma once

#include "Velko/Classes/widgets/FlatButton.h"
#include "game/player/skins/SkinKind.h"

/// The shop's tab for one kind of skin, with its NEW badge.
class ThemePageButton : public orrin::FlatButton {
public:
    bool init(kSkinType kind, engine::Size size);

    void setSelected(bool selected) override;
    void updateNewIcon();

private:
    kSkinType _kind = kSkinType::kBall;
    /// Each is null while it is not shown.
    engine::Node* _selectedBar = nullptr;
    engine::Node* _newMark = nullptr;
};
