#pragma once

#include <string>

#include "Velko/Classes/widgets/FlatButton.h"

/// The large rounded button that takes a reward. Besides its title and icon it can carry a second label and a second
/// icon, in a container that moves with the press.
class ClaimButton : public orrin::FlatButton {
public:
    enum Style { kGreen, kBlue, kOrange };

    bool init();

    /// Sets size, background and title look. Call it before `setText`.
    void setStyle(int style);

    /// Makes the container, at the button's present size, unless there is one. Answers it either way.
    engine::Node* createChildNode();
    /// `name` is a picture, or a stem for "_nor.png" and "_click.png". `offset` is from the button's centre.
    void setIcon2(const std::string& name, engine::Vec2 offset);
    engine::Sprite* getIcon2() const { return _icon2; }

    void onEnter() override;

    /// Made by the button's owner inside the container; the button only recolours it. Null once it has been removed.
    engine::WeakPtr<engine::Label> label2;

protected:
    void doLayout() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    void showSecondParts(bool pressed);
    std::string getIcon2Picture(bool pressed) const;

    std::string _icon2Name;
    engine::WeakPtr<engine::Sprite> _icon2;
    engine::WeakPtr<engine::Node> _childNode;
    engine::Vec2 _childRestPosition;
};
