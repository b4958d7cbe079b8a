#pragma once

#include "engine/scene/Node.h"
#include "game/level/model/BezierCurve.h"

class Skin;
class TexturedBezier;

/// One wall: a static body along a curve, drawn as a pipe. It keeps no copy of the curve.
class BezierDraw : public engine::Node {
public:
    /// Half the wall's thickness, in pixels.
    static constexpr float kRadius = 12;

    bool init(const BezierCurve& curve);
    void buildPhysics(const BezierCurve& curve);
    /// The wall is invisible until this has been called.
    void setSkin(Skin* skin, const BezierCurve& curve);

    /// Either may be null. The back strip is the pipe's shadow.
    TexturedBezier* getStrip() const { return _strip; }
    TexturedBezier* getBackStrip() const { return _backStrip; }

private:
    TexturedBezier* _strip = nullptr;
    TexturedBezier* _backStrip = nullptr;
};
