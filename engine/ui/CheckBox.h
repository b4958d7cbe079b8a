#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A box with a mark that every click puts in or takes out. It is as large as its box picture.
class CheckBox : public Widget {
public:
    using ChangeCallback = std::function<void(bool selected)>;

    /// Each picture is a sprite frame's name or a file. Null when one is missing.
    static CheckBox* create(const std::string& box, const std::string& mark);
    bool init(const std::string& box, const std::string& mark);

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    /// Hears of clicks, not of setSelected().
    void setChangeCallback(ChangeCallback callback) { _onChange = std::move(callback); }

    void setContentSize(Size size) override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onClicked() override;

private:
    void showLook(float scale, uint8_t opacity);

    Sprite* _box = nullptr;
    Sprite* _mark = nullptr;
    ChangeCallback _onChange;
    bool _selected = false;
};

}  // namespace engine::ui
