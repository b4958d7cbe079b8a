#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace orrin {

/// One picture on black over the whole screen, until a tap or the back key.
class PictureView : public engine::ui::Widget {
public:
    /// A sprite frame's name or a file. False when it cannot be loaded.
    bool init(const std::string& picture);
    /// Only the first call counts.
    void dismiss();

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch&) override { dismiss(); }
    void onTouchCancelled(const engine::Touch&) override {}
    virtual bool onKeyReleased();

private:
    bool _dismissing = false;
};

}  // namespace orrin
