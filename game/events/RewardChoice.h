#pragma once

#include <string>

namespace engine {
class Node;
}
namespace orrin {
class FlatButton;
}
class ClaimButton;

/// The two ways on from a result: a large button with a sum of coins on it, and a plain link below. The buttons belong
/// to the parent that they were made in; until they are made, enabling and hiding do nothing.
class RewardChoice {
public:
    /// The button starts to beat that many seconds after it has faded in.
    explicit RewardChoice(float beatDelay) : _beatDelay(beatDelay) {}

    // `y` is measured from the middle of `parent`. Both fade in.
    ClaimButton* makeButton(engine::Node* parent, int style, const std::string& caption, const std::string& sum,
                            float y);
    /// The button that pays `times` as much for watching a video.
    ClaimButton* makeVideoButton(engine::Node* parent, int coins, int times, float y);
    orrin::FlatButton* makeLink(engine::Node* parent, const std::string& text, float y, float wait);

    void setEnabled(bool enabled);
    /// Fades both out for good.
    void hide();

private:
    float _beatDelay;
    ClaimButton* _button = nullptr;
    orrin::FlatButton* _link = nullptr;
};
