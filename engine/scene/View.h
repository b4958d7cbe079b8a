#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// How the design area, in which the game works, maps to real pixels: scaled evenly, all of it showing, centred.
///
/// The frame is the screen size that the application lays itself out for. The surface is what is actually drawn
/// into, and is the same unless a desktop window has been stretched.
class View {
public:
    explicit View(Size frame, std::string title = {})
        : _title(std::move(title)), _frame(frame), _surface(frame), _design(frame) {}

    const std::string& getTitle() const { return _title; }

    Size getFrameSize() const { return _frame; }
    /// Resets the surface size too.
    void setFrameSize(Size pixels) { _frame = _surface = pixels; }
    Size getSurfaceSize() const { return _surface; }
    void setSurfaceSize(Size pixels) { _surface = pixels; }
    Size getDesignSize() const { return _design; }
    void setDesignSize(Size size) { _design = size; }

    /// Surface pixels per design pixel.
    float getScale() const { return std::min(_surface.width / _design.width, _surface.height / _design.height); }

    /// Where the design area lies on the surface, in pixels.
    Rect getViewport() const {
        const Size shown = _design * getScale();
        return {(_surface - shown).center(), shown};
    }

    /// From surface pixels with y down, as window systems report them, to design pixels with y up; and back.
    Vec2 surfaceToDesign(Vec2 pixel) const {
        return (Vec2(pixel.x, _surface.height - pixel.y) - getViewport().origin) / getScale();
    }
    Vec2 designToSurface(Vec2 point) const {
        const Vec2 pixel = getViewport().origin + point * getScale();
        return {pixel.x, _surface.height - pixel.y};
    }

private:
    std::string _title;
    Size _frame;
    Size _surface;
    Size _design;
};

}  // namespace engine
