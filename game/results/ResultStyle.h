#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/Node.h"

class ClaimButton;
namespace orrin {
class DialogBase;
class FlatButton;
class SpineAnimation;
}  // namespace orrin

/// What the result screens have in common. Offsets are from the middle of the parent, or of the screen.
namespace results {

/// The white veil lets the level's scenery show through.
constexpr uint8_t kVeilOpacity = 205;
/// Where a reward's coins take off, and how long the screen then stays for them to be seen landing.
constexpr engine::Vec2 kCoinsFrom{20, 140};
constexpr float kPayoutSeconds = 1.2f;
/// How much later than the main button the modest way out turns up.
constexpr float kSecondThoughtSeconds = 0.5f;

/// Fades the dialog's white veil in after `wait` seconds.
void drawVeil(orrin::DialogBase& dialog, float wait);
/// Keeps all further input from the dialog's content.
void shield(orrin::DialogBase& dialog);

/// Makes the node transparent and fades it in, children and all, before `then`. `node` may be null.
void appear(engine::Node* node, engine::Action* then = nullptr);
/// The same after a wait, during which the node is hidden and so cannot be touched.
void appearAfter(engine::Node* node, float wait);
/// Ends whatever a button was doing, disables it and fades it out. `button` may be null.
void retire(orrin::FlatButton* button);

/// Sets off two beats every few seconds, for an action's last step.
engine::Action* startBeating(float wait = 0);

/// The large green button, with its title shrunk to `titleWidth` where a language needs that.
ClaimButton* makeMainButton(engine::Node* parent, const std::string& textKey, float titleWidth, float y);
void addVideoTag(ClaimButton& button);
/// Gives a button the look of the modest way out: black lettering on nothing, below the main button.
void styleAsLink(orrin::FlatButton& button, const std::string& text, float fontSize);
/// For a link with an icon, which the button's own underline would leave out.
void addUnderline(orrin::FlatButton& button, float width, float y);

/// A nine-slice picture of that size in the middle of `parent`, which may be null. Never null itself.
engine::Node* makePanel(engine::Node* parent, const std::string& picture, const engine::Rect& capInsets,
                        engine::Size size);
/// Particles that remove themselves when they have finished.
engine::Node* burst(engine::Node* parent, const std::string& file, engine::Vec2 position);
/// Plays the one animation of a skeleton file, and then removes it.
orrin::SpineAnimation* flash(engine::Node* parent, const std::string& skeleton, engine::Vec2 position);
/// Rays that turn behind a prize for as long as it shows.
void addHalo(engine::Node* prize);

void releaseTextures(std::initializer_list<const char*> pictures);

}  // namespace results
