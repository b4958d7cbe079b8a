#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Scale9Sprite;
}

namespace orrin {

/// A picture from the web, scaled to a target size. Until it has come, a placeholder and a turning indicator show.
class UrlSprite : public engine::Sprite {
public:
    enum class LoadState { kLoading, kFailed, kLoaded };

    static UrlSprite* create(engine::Size size, const std::string& url = {});
    ~UrlSprite() override;
    virtual bool init(engine::Size size, const std::string& url);

    /// A text that does not start with "http" names a local picture. An empty one, or the present address, does
    /// nothing.
    void setUrl(const std::string& url);
    /// Empty for a local picture, and after a failure.
    const std::string& getUrl() const { return _url; }
    void loadImage(const std::string& url);
    void loadLocalImage(const std::string& path);

    void setState(LoadState state);
    LoadState getState() const { return _state; }

    /// Whether the next picture covers the target size, rather than fitting inside it.
    void setFill(bool fill) { _fill = fill; }
    /// Shown as the sprite's own picture, so it does nothing once that has loaded.
    void setPlaceHolder(const std::string& name);
    void setScale9PlaceHolder(const std::string& name, const engine::Rect& capInsets);
    /// These take effect with the next change of state.
    void setLoadingImage(std::string name) { _loadingImage = std::move(name); }
    void setFailedImage(std::string name) { _failedImage = std::move(name); }

protected:
    virtual void showLoading();
    virtual void showLoaded();
    virtual void showFaided();

private:
    void showTexture(engine::Texture* texture, const std::string& path);
    void prepareIndicator(engine::Sprite*& indicator, const std::string& name);
    void centerOverlays();

    bool _fill = false;
    LoadState _state = LoadState::kLoading;
    engine::Size _targetSize;
    float _pictureScale = 1;  ///< What brought the last picture to the target size.
    std::string _url;
    std::string _loadingImage;
    std::string _failedImage;
    std::string _shownPath;

    // Children; null until needed.
    engine::Sprite* _loadingNode = nullptr;
    engine::Sprite* _failedNode = nullptr;
    engine::Scale9Sprite* _placeHolder = nullptr;
};

}  // namespace orrin
