/*
 * Reads XML markup into spans of styled text and a parallel list of links. A State goes down the
 * element tree by value: a tag changes a copy for its own children, so its siblings see nothing of
 * it. The settings make the outermost State, which tags then override. Text takes the State that
 * reaches it, and its font is looked up only then. Markup that does not parse becomes a single
 * span in the outermost style.
 */
#include "engine/text/Markup.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

// Bounds the recursion of readChildren: an element inside 32 others is dropped with its text,
// unless it is a br.
constexpr int kDeepestNesting = 32;

// Short forms are widened to eight digits first: "#f80" becomes "ff8800", then the opaque
// "ff8800ff". Anything else, such as a colour name, gives no value, and the caller picks the
// fallback.
std::optional<Color4B> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return {};
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color4B(Color3B::hex(rgba >> 8), uint8_t(rgba));
}

// from_chars leaves the number alone when it finds none, so a missing value gives the fallback. It
// stops at the first character that does not fit, so "12px" is 12. It also accepts "inf" and
// "nan", hence the check for finite numbers.
float parseNumber(std::string_view text, float fallback) {
    float number = fallback;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : fallback;
}

// An opening bracket with no closing one after it ends the loop and stays in the text. Entities
// stay as written.
std::string withoutTags(std::string text) {
    for (size_t open = 0, close; (close = text.find('>', open = text.find('<', open))) != text.npos;) {
        text.erase(open, close + 1 - open);
    }
    return text;
}

class MarkupReader {
public:
    explicit MarkupReader(const RichText::Defaults& defaults) : _defaults(defaults) {}

    Markup read(const std::string& xml) {
        State state{.face = std::string(setting(RichText::kFontFace))};
        state.style.size = parseNumber(setting(RichText::kFontSize), state.style.size);
        state.style.color = parseColor(setting(RichText::kFontColor)).value_or(kWhite);
        _markup.verticalSpace = parseNumber(setting(RichText::kVerticalSpace), 0);

        pugi::xml_document document;
        // Fragments may have bare text and several elements at the top level. Without the
        // whitespace flag, a lone space between two elements would be lost.
        if (document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata)) {
            readChildren(document, state, 0);
        } else {
            log::warn("Rich text is not well formed: %s", xml.c_str());
            add(withoutTags(xml), state);
        }
        return std::move(_markup);
    }

private:
    /// What the enclosing tags have said so far.
    struct State {
        std::string face;
        TextStyle style;
        bool bold = false;
        bool underlined = false;
        std::string link;
    };

    std::string_view setting(const char* key) const {
        const auto found = _defaults.find(key);
        return found != _defaults.end() ? found->second : std::string_view();
    }

    void readChildren(const pugi::xml_node& parent, const State& state, int depth) {
        for (const pugi::xml_node& node : parent.children()) {
            if (node.type() != pugi::node_element) {
                add(node.value(), state);
            } else if (node.name() == std::string_view("br")) {
                add("\n", state);
            } else if (depth < kDeepestNesting) {
                readChildren(node, applyTag(node, state), depth + 1);
            }
        }
    }

    State applyTag(const pugi::xml_node& element, State state) const {
        const std::string_view tag = element.name();
        const auto text = [&](const char* name) { return std::string_view(element.attribute(name).value()); };
        const std::optional<Color4B> color = parseColor(text("color"));
        TextStyle& style = state.style;
        if (tag == "font") {
            if (!text("face").empty()) state.face = text("face");
            style.size = parseNumber(text("size"), style.size);
            style.color = color.value_or(style.color);
        } else if (tag == "b") {
            state.bold = true;
        } else if (tag == "u") {
            state.underlined = true;
        } else if (tag == "a") {
            state.link = text("href");
            style.color = parseColor(setting(RichText::kLinkColor)).value_or(style.color);
            style.underlineWidth = parseNumber(setting(RichText::kLinkUnderlineWidth), 0);
            // Falls back to the colour set just above, so the link's colour must come first.
            style.underlineColor = parseColor(setting(RichText::kLinkUnderlineColor)).value_or(style.color);
        } else if (tag == "outline") {
            style.outlineWidth = std::max(parseNumber(text("size"), 1), 0.0f);
            style.outlineColor = color.value_or(kBlack);
        } else if (tag == "shadow") {
            style.shadowOffset = {parseNumber(text("offsetWidth"), 2), parseNumber(text("offsetHeight"), -2)};
            style.shadowColor = color.value_or(kBlack);
        }
        return state;
    }

    // Spans and links grow together, so a span's index also finds its link. Bold and underline
    // wait as flags until here, because a font tag inside them can still change the face, size or
    // colour.
    void add(std::string text, const State& state) {
        TextStyle style = state.style;
        style.font = state.bold ? FontLibrary::get().getBoldFont(state.face) : FontLibrary::get().getFont(state.face);
        if (state.underlined) style.underline();
        _markup.spans.push_back({std::move(text), style});
        _markup.links.push_back(state.link);
    }

    const RichText::Defaults& _defaults;
    Markup _markup;
};

}  // namespace

Markup Markup::parse(const std::string& xml, const RichText::Defaults& defaults) {
    return MarkupReader(defaults).read(xml);
}

}  // namespace engine
