/*
 * Builds the elements of a JSON layout that are the game's own. The "type" of an element picks its
 * maker, and null tells the caller that the type is none of these. A claim button gets its style
 * first, then the flat button properties that the NodeMaker sets, and last the optional second
 * label and icon.
 */
#include "game/app/LayoutElements.h"

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinHud.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using namespace orrin;

namespace {

Vec2 getOffsetOr(const Json& element, std::string_view key, Vec2 fallback) {
    return hasAttribute(element, key) ? getVec2(element, key) : fallback;
}

// The label is bold unless "label2Bold" is there and false, and sits 30 above the centre unless
// the element gives an offset. It takes the text colour that the button has at this moment, so the
// call belongs after setFlatButtonProps.
void addSecondLabel(ClaimButton* button, const Json& element) {
    const bool bold = !hasAttribute(element, "label2Bold") || getBool(element, "label2Bold");
    const auto size = static_cast<float>(getInt(element, "label2FontSize", 30));
    const std::string text = L_STR(getString(element, "label2Text"));
    button->label2 = (bold ? makeBoldLabel : makeLabel)(button->createChildNode(), text, size, button->getTextColor());
    Align(button->label2).center(getOffsetOr(element, "label2Offset", {0, 30}));
}

Node* makeClaimButton(NodeMaker& maker, const Json& element) {
    auto* button = create<ClaimButton>();
    if (!button) return nullptr;
    const std::string style = getString(element, "style");
    // Any style but "blue" and "orange" comes out green.
    button->setStyle(style == "blue"     ? ClaimButton::kBlue
                     : style == "orange" ? ClaimButton::kOrange
                                         : ClaimButton::kGreen);
    maker.setFlatButtonProps(button, element);

    if (hasAttribute(element, "label2Text")) addSecondLabel(button, element);
    if (hasAttribute(element, "icon2")) {
        button->setIcon2(getString(element, "icon2"), getOffsetOr(element, "icon2Offset", {220, 70}));
    }
    return button;
}

// Made without a parent: whoever asked for the element has to attach it.
Node* makeVersionLabel(const Json& element) {
    const std::string text = L_STR("VERSION") + " " + velko::getVersion();
    return makeLabel(nullptr, text, getFloat(element, "textSize"), getColor(element, "textColor"));
}

}  // namespace

Node* makeGameElement(NodeMaker& maker, const Json& element) {
    const std::string type = getString(element, "type");
    if (type == "CoinHud") return create<CoinHud>();
    if (type == "ClaimButton") return makeClaimButton(maker, element);
    if (type == "Version") return makeVersionLabel(element);
    return nullptr;
}
