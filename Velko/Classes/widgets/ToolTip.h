#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace orrin {

/// A bubble of text that removes itself after a few seconds. There is one at a time.
class ToolTip : public engine::ui::Widget {
public:
    /// Answers the tip on screen unchanged when there is one. Without a parent it goes on the running scene.
    static ToolTip* show(const std::string& background, const std::string& text, engine::Vec2 position,
                         engine::Vec2 labelOffset = {}, engine::Node* parent = nullptr);

    /// False when the background picture is missing.
    bool init(const std::string& background, const std::string& text, engine::Vec2 labelOffset);
    void setMinHeight(float height);

    void onExit() override;

protected:
    virtual void updateLayout();
    virtual void makeContent();
    /// `delay` is how long the tip stays.
    virtual void showEnterAnimation(float delay);

    std::string _backgroundImage;
    std::string _message;
    engine::Vec2 _labelOffset;
    engine::Scale9Sprite* _background = nullptr;
    engine::Label* _label = nullptr;

private:
    static inline engine::WeakPtr<ToolTip> _currentToolTip;
};

}  // namespace orrin
