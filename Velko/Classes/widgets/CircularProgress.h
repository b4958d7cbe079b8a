#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class ProgressTimer;
}  // namespace engine

namespace orrin {

/// A ring that fills clockwise from the top, anchored at its middle.
class CircularProgress : public engine::Node {
public:
    struct Options {
        float innerRadius = 0;
        float outerRadius = 0;
        engine::Color4F trackColor{0, 0, 0, 0};
        engine::Color4F progressColor{0, 0, 0, 0};
        /// A white ring, tinted for both track and progress. Without one the ring is drawn, in 50 segments.
        std::string trackImage;
    };

    bool init();

    void setOptions(const Options& options);
    /// From 0 to 100 for a drawn ring, but from 0 to 1 for one with a track image.
    void setProgress(float progress);
    float getProgress() const { return _progress; }

    void createImages();
    /// Shows nothing until the next `setOptions`.
    void clear();

private:
    void drawCircle();
    void drawProgressTime();

    Options _options;
    float _progress = 0;
    // Children. At most one of the two exists.
    engine::DrawNode* _drawNode = nullptr;
    engine::ProgressTimer* _timer = nullptr;
};

}  // namespace orrin
