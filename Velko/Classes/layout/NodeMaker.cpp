/*
 * Turns an element and its children into placed nodes, recursively. makeNode asks the custom
 * maker, then voui, then the common factories, and takes the first node it gets. The node joins
 * its parent before it is aligned, because alignment reads the parent's size. Its children are
 * built next, a row, column or padding is laid out around them, and only then is the node itself
 * scaled and aligned, when its size is known. Alignment works on each axis separately, through a
 * table of sides and a Span that knows the insets.
 */
#include "Velko/Classes/layout/NodeMaker.h"

#include <array>

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/actions/ActionSets.h"
#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/RowsAndColumns.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/voui/Elements.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/Padding.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace orrin {
namespace {

// Far below zero, so that the background is drawn behind children with ordinary z values.
constexpr int kBackgroundZOrder = -100;
constexpr Color4B kClickMaskColor{0, 0, 0, 32};

/// Where a box lies on one axis of its parent.
enum class Side { kLow, kMiddle, kHigh };

struct Alignment {
    std::string_view name;
    Side x, y;
};

/// In the order of kAlignType.
constexpr std::array<Alignment, 10> kAlignments = {{
    {"none", Side::kMiddle, Side::kMiddle},
    {"leftBottom", Side::kLow, Side::kLow},
    {"left", Side::kLow, Side::kMiddle},
    {"leftTop", Side::kLow, Side::kHigh},
    {"bottom", Side::kMiddle, Side::kLow},
    {"center", Side::kMiddle, Side::kMiddle},
    {"top", Side::kMiddle, Side::kHigh},
    {"rightBottom", Side::kHigh, Side::kLow},
    {"right", Side::kHigh, Side::kMiddle},
    {"rightTop", Side::kHigh, Side::kHigh},
}};

// The middle has no opposite and stays where it is.
Side mirrored(Side side) {
    return side == Side::kLow ? Side::kHigh : side == Side::kHigh ? Side::kLow : side;
}

/// One axis of a parent: its length, and what is to be kept clear at either end.
struct Span {
    float length = 0;
    float lowInset = 0;
    float highInset = 0;

    /// Where a box of length `box` starts.
    float place(Side side, float box, float offset) const {
        // The offset counts inwards from either edge. With length 100, insets of 10 at both ends,
        // a box of 20 and an offset of 5, the low side starts at 15 and the high side at 65, which
        // leaves 15 free beyond the box. The middle starts at 45 and takes no notice of the
        // insets.
        if (side == Side::kLow) return lowInset + offset;
        if (side == Side::kHigh) return length - highInset - offset - box;
        return (length - box) / 2 + offset;
    }
    // With length 100, a low inset of 20 and a high one of 10, this is 55 rather than 50.
    float middleOfClearPart() const { return (lowInset + length - highInset) / 2; }
};

// A special offset replaces "offset" and is not added to it. It counts only when the screen has
// that shape and the attribute is there.
Vec2 offsetForScreen(const Json& element) {
    if (isTallScreen() && hasAttribute(element, "offsetX")) return getVec2(element, "offsetX");
    if (isWideScreen() && hasAttribute(element, "offsetPad")) return getVec2(element, "offsetPad");
    return getVec2(element, "offset");
}

Span verticalSpan(float height, const Json& element) {
    // An end without its attribute keeps no inset at all. With a cutout of 30 and a banner of 50
    // at that end, the inset is 80, or 30 when the attribute says "noAd".
    const auto inset = [&](std::string_view key, float cutout, bool hasBanner) {
        if (!hasAttribute(element, key)) return 0.0f;
        return cutout + (hasBanner && getString(element, key) != "noAd" ? game().getBannerAdHeight() : 0);
    };
    const Rect safeArea = getSafeAreaRect();
    const bool bannerOnTop = game().isBannerOnTop();
    return {height, inset("safeBottom", safeArea.minY(), !bannerOnTop),
            inset("safeTop", getScreenHeight() - safeArea.maxY(), bannerOnTop)};
}

bool addBackground(Node* node, const std::string& picture) {
    Sprite* background = makeSprite(node, picture);
    if (!background) return false;
    background->setPosition(getCenter(node->getParent()));
    background->setLocalZOrder(kBackgroundZOrder);
    return true;
}

/// These types have already been drawn in their "color"; tinting them with it too would darken them.
bool isPaintedInItsColor(const Json& element) {
    const std::string type = getString(element, "type");
    return type == "Line" || type == "RichText";
}

}  // namespace

Node* NodeMaker::makeNode(Node* parent, const Json& element) {
    Node* node = makeCustomNode(element);
    if (!node) node = voui::makeNode(parent, element);
    if (!node) node = makeCommonNode(element);
    if (!node) return nullptr;

    if (parent) parent->addChild(node);
    if (getBool(element, "cascadeOpacity", true)) node->setCascadeOpacityEnabled(true);
    // Has to precede makeChildren, because the children are aligned within this size, and a row or
    // column divides it into cells.
    if (hasAttribute(element, "size")) node->setContentSize(getNodeSize(element));
    const Node::Children children = makeChildren(node, element);
    const std::string type = getString(element, "type");
    // The children have already been aligned by their own makeNode; the row or column now
    // overwrites those positions.
    if (type == "Row") layoutRow(node, element, children);
    if (type == "Column") layoutColumn(node, element, children);
    if (auto* padding = dynamic_cast<Padding*>(node)) padding->requestLayout();

    setCommonProps(node, element);
    if (auto* button = dynamic_cast<FlatButton*>(node); button && type == "Button" && getBool(element, "mask")) {
        button->enableBtnClickMask(kClickMaskColor);
    }
    return node;
}

Node::Children NodeMaker::makeChildren(Node* node, const Json& element) {
    Node::Children children;
    for (const Json& child : optArray(element, "children")) {
        const std::string type = getString(child, "type");
        // With "src" the action comes from a file; otherwise the child element describes the
        // action itself. Neither kind yields a node.
        if (type == "Action" && hasAttribute(child, "src")) {
            runActionWithXml(node, getString(child, "src"));
        } else if (type == "Action") {
            runActionWithJson(node, child);
        } else if (type != "Animation") {
            if (Node* made = makeNode(node, child)) children.emplace_back(made);
        }
    }
    return children;
}

void NodeMaker::setCommonProps(Node* node, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    if (std::string id = getString(element, "id"); !id.empty()) node->setName(std::move(id));
    // Zero is treated like a missing attribute: the node keeps the z it has.
    if (const int z = getInt(element, "z")) node->setLocalZOrder(z);
    if (has("background") && !addBackground(node, getString(element, "background"))) return;

    if (has("scale")) {
        node->setScale(getFloat(element, "scale"));
    } else {
        // Either key may stand alone: "scaleX" of 2 on a node at scale 1 gives (2, 1).
        node->setScale(getFloat(element, "scaleX", node->getScaleX()), getFloat(element, "scaleY", node->getScaleY()));
    }
    // Values must lie between 0 and 255, as the cast keeps only the low eight bits.
    if (has("opacity")) node->setOpacity(static_cast<uint8_t>(getInt(element, "opacity")));
    if (has("anchor")) node->setAnchorPoint(getVec2(element, "anchor"));
    if (has("color") && !isPaintedInItsColor(element)) node->setColor(getColor(element, "color").rgb());
    if (has("rotate")) node->setRotation(getFloat(element, "rotate"));
    if (has("visible")) node->setVisible(getBool(element, "visible"));
    if (has("ignoreAnchor")) node->setIgnoreAnchorPointForPosition(getBool(element, "ignoreAnchor"));
    // Stays last, because it reads the scale and the anchor set above.
    alignNode(node, element);
}

// The index in kAlignments is the enum's value, so the two must keep the same order: "left" is
// entry 2, and so is kLeft. An unknown or missing name gives kNone.
kAlignType NodeMaker::getAlignType(const Json& element, std::string_view key) {
    const auto match = std::ranges::find(kAlignments, getString(element, key), &Alignment::name);
    return match != kAlignments.end() ? static_cast<kAlignType>(match - kAlignments.begin()) : kAlignType::kNone;
}

void NodeMaker::alignNode(Node* node, const Json& element) {
    if (hasAttribute(element, "position")) {
        node->setPosition(getVec2(element, "position"));
        return;
    }

    const kAlignType type = getAlignType(element, "align");
    const Size box = getScaledSize(node);
    // An unaligned node without area stays where it is. One with area goes on and is centred in
    // the whole parent, whereas "center" below uses the part between the insets.
    if (type == kAlignType::kNone && (box.width == 0 || box.height == 0)) return;

    Size room = getParentSize(node);
    if (room.isZero()) room = getVisibleSize();
    const Span across{room.width};
    const Span up = verticalSpan(room.height, element);
    const Vec2 offset = offsetForScreen(element);

    // Puts the node's position itself on the middle, whatever its size and anchor.
    if (type == kAlignType::kCenter) {
        node->setPosition(Vec2(across.middleOfClearPart(), up.middleOfClearPart()) + offset);
        return;
    }
    const Alignment& alignment = kAlignments[static_cast<size_t>(type)];
    const Side xSide = isRightToLeft() && getBool(element, "enableRTL") ? mirrored(alignment.x) : alignment.x;
    // place() answers where the box starts, while a position is that of the anchor, hence the
    // added share of the box. In a parent 100 wide, a box of 20 aligned right with offset 5 and
    // anchor 0.5 starts at 75 and gets x = 85.
    const Vec2 anchor = getPlacementAnchor(node);
    node->setPosition(across.place(xSide, box.width, offset.x) + anchor.x * box.width,
                      up.place(alignment.y, box.height, offset.y) + anchor.y * box.height);
}

}  // namespace orrin
