#pragma once

#include <map>
#include <string>

#include "Velko/Classes/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

// Every maker adds what it makes to `parent`, which may be null. Texts are shown as given: pass them through L_STR.
namespace orrin {

// In the game's own font, or in the system's for languages that it does not serve.
engine::Label* makeLabel(engine::Node* parent, const std::string& text, float size, engine::Color4B color = {});
engine::Label* makeBoldLabel(engine::Node* parent, const std::string& text, float size, engine::Color4B color = {});
engine::Label* makeLightLabel(engine::Node* parent, const std::string& text, float size, engine::Color4B color = {});

engine::Label* makeSystemLabel(engine::Node* parent, const std::string& text, float size, engine::Color4B color = {});
engine::Label* makeBoldSystemLabel(engine::Node* parent, const std::string& text, float size,
                                   engine::Color4B color = {});

/// `font` is a ".ttf" file, or the bare name of one in "fonts/".
engine::Label* makeTTF(engine::Node* parent, const std::string& text, const std::string& font, float size,
                       engine::Color4B color = {});
/// Null when the font cannot be loaded.
engine::Label* makeBMFontLabel(engine::Node* parent, const std::string& text, const std::string& fontFile);

// These leave a bitmap-font label as it is; its size reads as 0.
void setBold(engine::Label* label, bool bold);
void setLight(engine::Label* label, bool light);
void setFontSize(engine::Label* label, float size);
float getFontSize(const engine::Label* label);

/// Wraps the label at the box's width and lowers its font size until it fits; below `minFontSize` it is scaled.
void scaleToFit(engine::Label* label, engine::Size box, float minFontSize);

/// What is empty or not above zero is left as the surrounding text has it.
struct RichTextStyle {
    std::string fontFace;
    float fontSize = 0;
    std::string color;  ///< "#rrggbb"
};

/// By tag name: the style "prize" applies to "<prize>...</prize>".
using RichTextStyles = std::map<std::string, RichTextStyle>;

// Lines are centred, and wrap at the width that the caller then gives with `setContentSize`.
engine::RichText* makeRichText(engine::Node* parent, const std::string& text, const std::string& fontFace,
                               float fontSize, const std::string& color);
engine::RichText* makeRichText(engine::Node* parent, const std::string& text,
                               const engine::RichText::Defaults& defaults, const RichTextStyles& styles = {});
engine::RichText* makeRichText(engine::Node* parent, const std::string& text, const RichTextStyle& style,
                               const RichTextStyles& styles = {});

}  // namespace orrin
