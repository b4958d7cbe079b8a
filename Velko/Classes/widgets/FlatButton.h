#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Label;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace orrin {

/// The game's button: a background, an icon and a label, each optional. It is as large as its icon and label until it
/// is given a size. A button with no pressed look of its own fades while it is held.
///
/// A picture name that ends in "png" is used alone. Any other is a stem for "_nor.png", "_click.png" and, for
/// backgrounds, "_disable.png".
class FlatButton : public engine::ui::Widget {
public:
    struct Padding {
        float top = 0, right = 0, bottom = 0, left = 0;
    };
    enum class kTextAlign {
        kVertical,    ///< The icon above the label.
        kHorizontal,  ///< Side by side, the icon first in reading order.
    };
    static constexpr engine::Rect DEFAULT_BG_INSET{20, 40, 8, 8};

    bool init(const std::string& icon = {});

    /// In a survey of what it may draw, also the faces and the icon that it shows when pressed or disabled.
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    /// A click plays the click sound and calls this; further clicks are then ignored for half a second.
    void setCallBack(std::function<void()> callback);

    /// A selected button keeps its pressed look.
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    // Icon

    /// With a `clickName`, both names are used as they are.
    void setIcon(const std::string& name, const std::string& clickName = {});
    void setClickIcon(const std::string& name) { _iconClickImage = name; }
    void setIconColor(engine::Color4B color);
    void setIconScale(float scale);
    void setIconOffset(engine::Vec2 offset);
    engine::Sprite* getIcon() const { return _icon; }

    // Background

    void setBackground(const std::string& name, const engine::Rect& capInsets = {});
    void setClickBackground(const std::string& name, const engine::Rect& capInsets = {});
    void removeBackground();
    /// A plain rectangle in place of the pictures.
    void setBackgroundColor(engine::Color4B normal, engine::Color4B click);
    /// Tints the pictures.
    void setBackgroundImgColor(engine::Color3B normal, engine::Color3B click);
    /// How far the background stays inside the button.
    void setPadding(const Padding& padding);

    // Label. A font size of 0 keeps the present one; an empty text leaves the label's as it is.

    void setText(const std::string& text, float fontSize = 0);
    const std::string& getText() const { return _text; }
    /// Like `setText`, but the text is not remembered as that of the normal look.
    engine::Label* ensureLabel(const std::string& text = {}, float fontSize = 0);
    engine::Label* getLabel() const { return _label; }
    /// Makes a new label, so call it before the other label setters.
    void setFont(const std::string& fontFile, float fontSize = 0);
    void setFontSize(float size);
    /// For both looks.
    void setTextColor(engine::Color4B color);
    engine::Color4B getTextColor() const { return _textColor; }
    void enableOutline(engine::Color4B color, int size = -1);
    void enableShadow(engine::Color4B color, engine::Size offset = {0, -2});
    void enableBold();
    void enableLight();
    void enableUnderline();
    void setUnderlineOffset(float offset);
    void setLabelOffset(engine::Vec2 offset);
    /// The gap between icon and label.
    void setTextMargin(float margin);
    void setTextAlign(kTextAlign align);
    /// Shrinks the label to fit `width`, or the button's own when that is 0. An icon beside it counts too.
    void enableAutoScale(float width = 0);

    // Pressed look

    void setClickText(const std::string& text) { _clickText = text; }
    void setClickTextColor(engine::Color4B color) { _clickTextColor = color; }
    void setClickTextOutlineColor(engine::Color4B color) { _clickTextOutlineColor = color; }
    /// Shifts icon and label.
    void setClickInnerOffset(engine::Vec2 offset) { _clickInnerOffset = offset; }
    /// Lays a colour over the shape of background and icon.
    void enableBtnClickMask(engine::Color4B color);
    virtual bool fadeOnClick() const;

    // Calls for attention. A negative `times` never ends; `delay` is the pause after each round.

    /// A double pulse every few seconds, for ever.
    void enableAnimate();
    void runBeatAnim(float delay, int times);
    /// Sweeps the picture `image` across the button's shape.
    void runFlashAnim(const std::string& image, float delay, int times);

    // Layout. It follows every change at once, so that sizes are right without a frame being drawn.

    /// Makes several changes for the price of one layout.
    void configure(const std::function<void()>& changes);
    /// For when the label or icon was changed directly.
    void forceLayout();
    /// What icon and label take, without the padding.
    virtual engine::Size getInstinctSize() const;
    void setContentSize(engine::Size size) override;

protected:
    void requestLayout();
    virtual void doLayout();
    virtual void layoutVertically();
    virtual void layoutHorizontally();
    virtual void ensureClickMask();

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

    void muteExtraClicks();
    void drawUnderLine(engine::Color4B color);

    std::string _bgImage, _bgClickImage;
    std::string _iconImage, _iconClickImage;
    std::string _text, _clickText;
    engine::Vec2 _clickInnerOffset;
    engine::Color4B _textColor, _clickTextColor;
    engine::Color4B _outlineColor{0, 0, 0, 0}, _clickTextOutlineColor{0, 0, 0, 0};
    int _outlineSize = -1;
    engine::Color4B _bgColor{0, 0, 0, 0}, _bgClickColor{0, 0, 0, 0};

    // Children; null while absent.
    engine::Scale9Sprite* _bgNormal = nullptr;
    engine::Scale9Sprite* _bgClick = nullptr;
    engine::Scale9Sprite* _bgDisabled = nullptr;
    engine::LayerColor* _bgColorLayer = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Label* _label = nullptr;
    engine::DrawNode* _underline = nullptr;
    engine::ClippingNode* _clickMask = nullptr;

    bool _selected = false;
    bool _fixedSize = false;
    bool _autoScale = false;
    float _autoScaleWidth = 0;
    float _textMargin = 0;
    float _iconScale = 1;
    float _underlineOffset = 0;
    /// Where the last layout put them: their places in the normal look.
    engine::Vec2 _iconLaidOutPos, _labelLaidOutPos;
    engine::Vec2 _iconOffset, _labelOffset;
    Padding _padding;
    kTextAlign _textAlign = kTextAlign::kVertical;

private:
    void removePressableBackgrounds();
    engine::Size getIconSize() const;
    engine::Size getLabelSize() const;
    engine::Size fitContent(float widthBesideLabel);
    void placeIcon(engine::Vec2 position);
    void placeLabel(engine::Vec2 position);
    void showLook(bool pressed);
    void shiftContent();
    void showBackground();

    bool _looksPressed = false;
    bool _dirty = false;
    bool _layoutHeld = false;
};

/// Gives the button `id` under `root` its callback and answers it. Null, and nothing happens, when there is none.
FlatButton* onClick(const engine::Node* root, std::string_view id, std::function<void()> callback);

}  // namespace orrin
