#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "game/level/model/BezierCurve.h"

/// A band along a curve, as wide as its texture is high, with the texture repeated a whole number of times along it.
/// An open band has a cap sprite at each end. It is shaped once: another look or curve takes a new node.
class TexturedBezier : public engine::Node {
public:
    /// `samples` is for each segment. Null without a complete segment, or when the texture is missing or its sides
    /// are not powers of two.
    static TexturedBezier* create(const std::vector<engine::Vec2>& points, int samples, const std::string& textureFile,
                                  const std::string& capFile);
    bool init(const std::vector<engine::Vec2>& points, int samples, const std::string& textureFile,
              const std::string& capFile);

    engine::Texture* getTexture() const { return _texture; }
    void setTexture(engine::Texture* texture);
    engine::BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(engine::BlendFunc blend) { _blend = blend; }
    /// A triangle strip: left edge, right edge, left edge...
    std::span<const engine::Vertex> getVertices() const { return _vertices; }

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

protected:
    void onDisplayedColorChanged() override { updateColor(); }

private:
    /// Each joint comes twice: as the end of one segment and the start of the next.
    static std::vector<engine::Vec2> getInterpolatedPoints(const BezierCurve& curve, int samples);
    static engine::Vec2 getNormalVec(size_t index, const std::vector<engine::Vec2>& line, bool closed);

    bool buildGeometry(const BezierCurve& curve, int samples, const std::string& capFile);
    void addCap(const std::string& file, engine::Vec2 cornerA, engine::Vec2 cornerB, bool mirrored);
    void thinOut();
    void updateColor();

    engine::RefPtr<engine::Texture> _texture;
    engine::BlendFunc _blend;
    std::vector<engine::Vertex> _vertices;
    /// The same strip without the samples that add nothing to its outline, which on a straight run is nearly all.
    std::vector<engine::Vertex> _drawnVertices;
};
