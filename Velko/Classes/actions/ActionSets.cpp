/*
 * Puts a node into a described starting state and then starts actions on it. An "Action" acts on
 * the given node; an "ActionSet" sets that node's state and then works through its entries, each
 * on the node itself or on a descendant. An entry's state is set before its action starts, so the
 * action sets out from there. Other element types do nothing.
 */
#include "Velko/Classes/actions/ActionSets.h"

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/XmlReader.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/ClippingNode.h"

using namespace engine;

namespace orrin {
namespace {

/// False when the entry holds no action.
bool runEntry(Node* target, const Json& entry, const ActionCallbacks& callbacks) {
    initNodeState(target, entry);
    const Json& actions = optArray(entry, "children");
    if (actions.empty()) return false;
    // Only the first child runs; several actions have to be wrapped in a "Sequence" or "Spawn".
    runAction(target, actions.front(), callbacks);
    return true;
}

}  // namespace

// Attributes that are absent leave the node as it is. The order matters: "scaleX" overrides the x
// part of "scale", and "move" adds to a "pos" already set, so pos (100, 50) with move (0, -20)
// gives (100, 30).
void initNodeState(Node* node, const Json& description) {
    const auto has = [&](std::string_view key) { return hasAttribute(description, key); };

    if (has("size")) node->setContentSize(getSize(description, "size"));
    if (has("scale")) node->setScale(getFloat(description, "scale"));
    if (has("scaleX")) node->setScaleX(getFloat(description, "scaleX"));
    if (has("pos")) node->setPosition(getVec2(description, "pos"));
    if (has("anchor")) node->setAnchorPoint(getVec2(description, "anchor"));
    if (has("move")) node->setPosition(node->getPosition() + getVec2(description, "move"));
    if (has("rotate")) node->setRotation(getFloat(description, "rotate"));
    if (has("opacity")) node->setOpacity(static_cast<uint8_t>(getInt(description, "opacity")));
    if (getBool(description, "cascadeOpacity")) enableCascadeOpacityRecursively(node);
    if (has("visible")) node->setVisible(getBool(description, "visible"));
    // Comes before the new action starts, so it stops only earlier ones.
    if (getBool(description, "stopAll")) node->stopAllActions();
}

void runAction(Node* node, const Json& description, const ActionCallbacks& callbacks) {
    if (const auto* clip = dynamic_cast<ClippingNode*>(node)) node = clip->getStencil();
    if (node) node->runAction(makeAction(description, callbacks));
}

void runActionWithJson(Node* node, const Json& description, const ActionCallbacks& callbacks) {
    if (!node) return;
    const std::string type = getString(description, "type");
    if (type == "Action") runEntry(node, description, callbacks);
    if (type != "ActionSet") return;

    initNodeState(node, description);
    for (const Json& entry : optArray(description, "children")) {
        Node* target = hasAttribute(entry, "nodeId") ? findChildById(node, getString(entry, "nodeId")) : node;
        // A "nodeId" that finds no node skips just that entry, while an entry without children
        // still sets its state and then ends the set.
        if (target && !runEntry(target, entry, callbacks)) return;
    }
}

void runActionWithXml(Node* node, const std::string& path, const ActionCallbacks& callbacks) {
    runActionWithXml(node, path, Json(), callbacks);
}

void runActionWithXml(Node* node, const std::string& path, const Json& params, const ActionCallbacks& callbacks) {
    runActionWithJson(node, xmlToJson(path + ".xml", params), callbacks);
}

}  // namespace orrin
