#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Texture;
}
struct EventAchievement;

/// One postcard in the diary. A tap opens it.
class TravelCard : public engine::ui::Widget {
public:
    static constexpr engine::Size kSize{334, 416};

    bool init();

    /// Shows the postcard, or a spinner while its files are fetched. Null leaves the card as it looks.
    void bindCard(EventAchievement* postcard);
    EventAchievement* getPostcard() const { return _postcard; }

    /// Runs when the player leaves an unfinished postcard that this card opened.
    void setOnCollectClosed(std::function<void()> callback) { _onCollectClosed = std::move(callback); }

protected:
    void onClicked() override;

private:
    void makeSpinner();
    void makeCaption();
    void loadPicture();
    void showPicture(engine::Texture* texture);

    EventAchievement* _postcard = nullptr;
    /// The parent of all else, made anew for each postcard.
    engine::Node* _background = nullptr;
    std::function<void()> _onCollectClosed;
};
