#pragma once

#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/JsonFwd.h"

namespace voui {

/// The library's glossy button. Its height chooses its background and its font size.
class UnifiedButton : public orrin::FlatButton {
public:
    enum class ColorStyle { kGreen, kBlue, kOrange, kBlack, kPink, kRed };

    static constexpr float HEIGHT_SMALL = 60;
    static constexpr float HEIGHT_MEDIUM = 116;
    static constexpr float HEIGHT_BIG = 156;

    /// Green, 100 wide and big.
    bool init();
    /// A text too long for the size shrinks to fit.
    bool init(ColorStyle style, engine::Size size);
    /// From a layout element; see docs/widget-library.md.
    bool init(const engine::Json& element);

    void setColorStyle(ColorStyle style);
    /// Uses the small background, which has no shadow, at every height.
    void disableShadow(bool disable);
    /// The tag on the upper corner which says that the button plays a video.
    void showAdLabel(bool show);

    void setContentSize(engine::Size size) override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    void updateBackground();
    void updateBackgroundColor();
    void showAdLabelLook(bool pressed);
    void alignAdLabel();

    engine::Sprite* _adLabel = nullptr;  ///< A child; null until first shown.
    bool _shadowDisabled = false;
};

}  // namespace voui
