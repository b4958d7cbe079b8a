#pragma once

#include <string>

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace voui {

/// A speech bubble that points at a node. The next touch anywhere fades it, and still reaches what it was meant for;
/// removing the faded bubble is up to its owner.
class TextBubble : public engine::Scale9Sprite {
public:
    /// False when the bubble's picture is missing.
    bool init(const std::string& text, float fontSize);

    /// A longer text wraps. 0 is no limit.
    void setMaxWidth(float width);
    /// Kept around the text, and between the bubble and the edges of the screen.
    void setMargins(const engine::ui::Margin& margins);

    /// These add the bubble to the target's scene, and do nothing when it is in none.
    void showOnTop(engine::Node* target);
    void showOnLeft(engine::Node* target);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch);

private:
    void doLayout();
    /// False when the target is in no scene.
    bool appearBeside(engine::Node* target);

    engine::Label* _label = nullptr;
    engine::Sprite* _arrow = nullptr;
    float _maxWidth = 0;
    engine::ui::Margin _margins{28, 18, 28, 18};
    bool _dismissed = false;
};

}  // namespace voui
