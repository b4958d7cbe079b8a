/*
 * Lists the nodes that show, from back to front, and answers questions about single nodes: their
 * class, their text and how it is laid out. One recursive walk serves the running scene, both
 * scenes of a transition and the overlay; findTarget reads its list from the end to get the
 * frontmost match. The text questions tell node types apart by dynamic_cast and give an empty
 * answer for the others. The list holds plain pointers, so use it before the scene tree changes.
 */
#include "host/drive/SceneSurvey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/EditBox.h"

using namespace engine;

namespace host {
namespace {

bool shows(const Node& node) {
    // A clear node can still hold things that show, as a dialog does without its veil.
    const bool fadedOut =
        node.getDisplayedOpacity() == 0 && (node.isCascadeOpacityEnabled() || node.getChildren().empty());
    // A held one waits off the screen for its pictures.
    return node.isVisible() && !node.isHeld() && !fadedOut;
}

// A node that does not show takes its whole subtree out of the list. A child at z-order -1 is
// listed before its parent, so behind it, and one at 0 after it.
void survey(Node& node, int depth, std::vector<SeenNode>& seen) {
    if (!shows(node)) return;
    for (Node* child : node.getChildren()) {
        if (child->getLocalZOrder() < 0) survey(*child, depth + 1, seen);
    }
    seen.push_back({&node, depth});
    for (Node* child : node.getChildren()) {
        if (child->getLocalZOrder() >= 0) survey(*child, depth + 1, seen);
    }
}

// An edit box has no block here, so textOf gives its text while lineTextsOf gives no lines for it.
const TextBlock* textBlockOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->getTextBlock();
    if (const auto* richText = dynamic_cast<const RichText*>(&node)) return &richText->getTextBlock();
    return nullptr;
}

std::string readableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It gives null when it
    // fails, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    // Template arguments go first, as they can hold colons of their own: "a::Box<b::Item>" becomes
    // "a::Box", then "Box". Without a colon, rfind gives npos, and adding 1 wraps to 0, which
    // keeps the whole name.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::vector<SeenNode> surveyScene() {
    const Director& director = Director::get();
    std::vector<SeenNode> seen;
    if (Scene* scene = director.getRunningScene()) survey(*scene, 0, seen);
    if (const TransitionScene* transition = director.getTransition()) {
        Scene* back = transition->getOutScene();
        Scene* front = transition->getInScene();
        // The scene underneath has to be listed first, so the two change places when the outgoing
        // one is on top.
        if (!transition->isInSceneOnTop()) std::swap(back, front);
        survey(*back, 1, seen);
        survey(*front, 1, seen);
    }
    for (Node* node : director.getOverlay().getChildren()) survey(*node, 0, seen);
    return seen;
}

Node* findTarget(const std::string& target) {
    // An empty target would match the first node without a name.
    if (target.empty() || Director::get().getTransition()) return nullptr;
    const std::vector<SeenNode> seen = surveyScene();
    const Rect screen = Director::get().getVisibleRect();
    // The plus turns the lambda into a function pointer, so that the list below has a single
    // element type.
    const auto nameOf = +[](const Node& node) { return node.getName(); };
    // Each pass covers the whole list, so a name match at the back wins over a class match in
    // front of it.
    for (const auto describe : {nameOf, classNameOf, textOf}) {
        for (auto entry = seen.rbegin(); entry != seen.rend(); ++entry) {
            Node* node = entry->node;
            if (describe(*node) == target && screen.intersects(node->getWorldBoundingBox())) return node;
        }
    }
    return nullptr;
}

std::string classNameOf(const Node& node) {
    static std::unordered_map<std::type_index, std::string> known;
    std::string& name = known[typeid(node)];
    if (name.empty()) name = readableName(typeid(node));
    return name;
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* richText = dynamic_cast<const RichText*>(&node)) return richText->getString();
    if (const auto* box = dynamic_cast<const ui::EditBox*>(&node)) return box->getText();
    return {};
}

int lineCountOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getLineCount();
    if (const auto* richText = dynamic_cast<const RichText*>(&node)) return richText->getLineCount();
    return 0;
}

TextSize textSizeOf(const Node& node) {
    const TextBlock* block = textBlockOf(node);
    if (!block) return {};
    const auto* label = dynamic_cast<const Label*>(&node);
    const float asSet = label ? label->getFontSize() : block->getLargestSize();
    const float ownScale = std::abs(node.getScaleY());
    // A label set at 40 whose block was laid out at 30, on a node scaled by 0.5, gives 0.75 * 0.5
    // = 0.375. For a rich text the quotient is 1, which leaves the node's scale. The scales of its
    // parents are not counted.
    return {asSet, asSet > 0 ? block->getLargestSize() / asSet * ownScale : ownScale};
}

std::vector<std::string> lineTextsOf(const Node& node) {
    const TextBlock* block = textBlockOf(node);
    if (!block) return {};
    const std::string text = textOf(node);
    const std::vector<size_t> starts = block->getLineStarts();
    std::vector<std::string> lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        // Starts beyond the text are clamped, since substr throws on them.
        const size_t start = std::min(starts[i], text.size());
        const size_t end = i + 1 < starts.size() ? std::min(starts[i + 1], text.size()) : text.size();
        std::string line = text.substr(start, std::max(start, end) - start);
        // "ab\ncd" with starts 0 and 3 gives "ab" and "cd". Only one line feed goes, so an empty
        // line stays in the list as an empty text.
        if (line.ends_with('\n')) line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace host
