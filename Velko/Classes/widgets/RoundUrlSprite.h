#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Sprite;
class Texture;
}  // namespace engine

namespace orrin {

/// A picture from the web cut to a circle, as for a portrait. The circle reaches 2 pixels past the node's edges, to end
/// under its border.
class RoundUrlSprite : public engine::Node {
public:
    static RoundUrlSprite* create(engine::Size size, const std::string& url = {});
    ~RoundUrlSprite() override;
    bool init(engine::Size size, const std::string& url);

    /// What is on show stays until the new picture has loaded, and for good if it fails.
    void displayUrl(const std::string& url);
    /// Does nothing once a picture has loaded.
    void setPlaceHolder(const std::string& name);

    /// A ring laid over the picture, reaching `width` past the node's edges.
    void setBorderRes(const std::string& name);
    void setBorderWidth(float width);

    /// Drops the picture from the texture cache, unless another sprite shows it too.
    void clearTextureCache();

private:
    void loadImage(const std::string& url);
    void showTexture(engine::Texture* texture);
    engine::ClippingNode* createRoundSprite(engine::Sprite* sprite) const;
    void createBorder();
    void scaleBorder();

    // Children; null while absent.
    engine::ClippingNode* _picture = nullptr;
    engine::ClippingNode* _placeHolder = nullptr;
    engine::Sprite* _border = nullptr;

    engine::WeakPtr<engine::Texture> _texture;
    std::string _borderImage;
    float _borderWidth = 0;
    std::string _url;
};

}  // namespace orrin
