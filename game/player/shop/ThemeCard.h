#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/player/skins/Skin.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

/// One cell of the shop: a skin's picture over a strip that says whether it is worn, owned, for sale or locked. A tap
/// wears or buys it. Cards are bound to other skins as their page scrolls.
class ThemeCard : public engine::ui::Widget {
public:
    bool init(kSkinType kind, engine::Size size);

    /// Runs after the card has changed which skin is worn.
    void setChangeCallback(std::function<void()> callback) { _onChange = std::move(callback); }

    /// Null makes it the "coming soon" card.
    void bindSkin(Skin* skin);
    Skin* getSkin() const { return _skin; }
    void updateSkinState();
    /// The path of the bound skin's picture.
    std::string getSkinIcon() const { return getSkinIcon(_kind, *_skin); }
    /// The path of the picture that a card shows for that skin, once it has arrived.
    static std::string getSkinIcon(kSkinType kind, const Skin& skin);
    /// The pictures of its own that a card of that skin shows: a shop asks for them ahead of its pages.
    static std::vector<std::string> getPictures(kSkinType kind, const Skin& skin);

protected:
    void onPressStateChangedToNormal() override { showPressed(false); }
    void onPressStateChangedToPressed() override { showPressed(true); }

private:
    /// Everything here hangs on the face, and goes with it when the card is bound anew.
    struct Parts {
        engine::Scale9Sprite* face = nullptr;
        engine::Scale9Sprite* frame = nullptr;
        engine::Node* icon = nullptr;
        engine::Node* eventMark = nullptr;
    };
    /// Made anew for every state.
    struct Strip {
        engine::Node* node = nullptr;
        engine::Scale9Sprite* background = nullptr;
        /// The background's name, less "nor.png" or "click.png".
        std::string picturePrefix;
        engine::Label* price = nullptr;
    };

    void makeComingSoon() const;
    void makeSpinner() const;
    void makeIcon();
    void makeStrip(bool active, bool owned);
    void makeStripBackground(const char* picturePrefix, engine::Color3B tint);
    void makeEventMark(bool active);
    void showPressed(bool pressed);

    void onClick();
    void runUnlockAnimation() const;

    std::function<void()> _onChange;
    kSkinType _kind = kSkinType::kBall;
    engine::RefPtr<Skin> _skin;
    Parts _parts;
    Strip _strip;
};
