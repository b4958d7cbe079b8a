#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and centre stretch to the content size. In a box too small
/// for them, the corners shrink. It keeps its size when the picture changes, unless it had none.
class Scale9Sprite : public Sprite {
public:
    /// Empty: it draws nothing, whatever its size.
    static Scale9Sprite* create();
    /// The sprite frame of that name, else the picture file; null when there is neither.
    static Scale9Sprite* create(const std::string& name, const Rect& capInsets = {});

    using Sprite::init;
    bool init(const std::string& name, const Rect& capInsets);

    /// The centre rectangle, in design pixels from the untrimmed picture's top left corner. The zero rectangle stands
    /// for the middle third.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    /// The picture's own size.
    Size getOriginalSize() const;

protected:
    void buildQuads(const SpriteFrame& frame, std::vector<Quad>& quads) const override;
    Size getSizeForPicture(Size pictureSize) const override;

private:
    Rect _capInsets;
};

}  // namespace engine
