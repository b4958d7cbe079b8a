/*
 * Turns a layout element into an engine action. `makeAction` reads the type, tries the timed
 * actions first and then the instant ones, and gives null when neither can build it. Sequences and
 * spawns call `makeAction` again for their children and pass the callbacks down, so a nested
 * "CallFunc" can still find its function. Ease and repeat are added last, to timed actions alone.
 */
#include "Velko/Classes/actions/ActionMaker.h"

#include "Velko/Classes/actions/SpineAction.h"
#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/XmlReader.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteActions.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kDefaultEaseRate = 0.3f;

/// Empty for a name that is no ease.
ease::Curve findEase(const std::string& name, float rate) {
    // These functions build a curve from the rate, while those in `kFixed` are curves themselves.
    // "easeIn" without a rate thus becomes `ease::in(0.3f)`, and "easeInQuad" ignores any rate
    // given.
    static const std::map<std::string, ease::Curve (*)(float)> kWithRate = {
        {"easeIn", ease::in},
        {"easeOut", ease::out},
        {"easeInOut", ease::inOut},
        {"easeInElastic", ease::elasticIn},
        {"easeOutElastic", ease::elasticOut},
        {"easeInOutElastic", ease::elasticInOut},
    };
    // clang-format off
    static const std::map<std::string, float (*)(float)> kFixed = {
        {"easeInSine", ease::sineIn},     {"easeOutSine", ease::sineOut},     {"easeInOutSine", ease::sineInOut},
        {"easeInQuad", ease::quadIn},     {"easeOutQuad", ease::quadOut},     {"easeInOutQuad", ease::quadInOut},
        {"easeInCubic", ease::cubicIn},   {"easeOutCubic", ease::cubicOut},   {"easeInOutCubic", ease::cubicInOut},
        {"easeInQuart", ease::quartIn},   {"easeOutQuart", ease::quartOut},   {"easeInOutQuart", ease::quartInOut},
        {"easeInQuint", ease::quintIn},   {"easeOutQuint", ease::quintOut},   {"easeInOutQuint", ease::quintInOut},
        {"easeInExpo", ease::expoIn},     {"easeOutExpo", ease::expoOut},     {"easeInOutExpo", ease::expoInOut},
        {"easeInCirc", ease::circIn},     {"easeOutCirc", ease::circOut},     {"easeInOutCirc", ease::circInOut},
        {"easeInBack", ease::backIn},     {"easeOutBack", ease::backOut},     {"easeInOutBack", ease::backInOut},
        {"easeInBounce", ease::bounceIn}, {"easeOutBounce", ease::bounceOut}, {"easeInOutBounce", ease::bounceInOut},
    };
    // clang-format on
    if (const auto entry = kWithRate.find(name); entry != kWithRate.end()) return entry->second(rate);
    if (const auto entry = kFixed.find(name); entry != kFixed.end()) return entry->second;
    return {};
}

using GroupOf = ActionInterval* (*)(const std::vector<Action*>&);

ActionInterval* makeActionGroup(GroupOf groupOf, const Json& description, const ActionCallbacks& callbacks) {
    if (!hasAttribute(description, "children")) return nullptr;
    std::vector<Action*> members;
    for (const Json& child : optArray(description, "children")) members.push_back(makeAction(child, callbacks));
    return groupOf(members);
}

// "value" scales both axes and wins over "x" and "y". With one axis given, the other goes to 1
// rather than staying as it is: x = 2 alone scales to (2, 1).
ActionInterval* makeScale(const Json& description, float seconds) {
    if (hasAttribute(description, "value")) return scaleTo(seconds, getFloat(description, "value"));
    if (!hasAttribute(description, "x") && !hasAttribute(description, "y")) return nullptr;
    return scaleTo(seconds, getFloat(description, "x", 1), getFloat(description, "y", 1));
}

// On a tall screen "offsetX" replaces the whole "offset" vector and is not added to it.
ActionInterval* makeMoveBy(const Json& description, float seconds) {
    const bool forTallScreen = isTallScreen() && hasAttribute(description, "offsetX");
    return moveBy(seconds, getVec2(description, forTallScreen ? "offsetX" : "offset"));
}

ActionInterval* makeBezierTo(const Json& description, float seconds) {
    return bezierTo(seconds, {getVec2(description, "end"), getVec2(description, "c1"), getVec2(description, "c2")});
}

// The frames and their delay set the length, so "duration" is ignored; the parameter is there to
// fit the table in `makeInterval`.
ActionInterval* makeAnimate(const Json& description, float /*seconds*/) {
    Animation* animation = createAnimation(getString(description, "src"), getInt(description, "start"),
                                           getInt(description, "end"), getFloat(description, "delay"));
    // 0 leaves the animation's own loop count. "repeat" is applied later, around the finished
    // action, so the two multiply: 2 loops under a repeat of 3 play the frames six times.
    if (const int loops = getInt(description, "loops")) animation->setLoops(static_cast<unsigned>(loops));
    return animate(animation);
}

// Null means either that the type is not a timed one or that a needed attribute is missing.
// `makeAction` then tries `makeInstant`, which knows none of these types and so gives null as
// well.
ActionInterval* makeInterval(const std::string& type, const Json& description, const ActionCallbacks& callbacks) {
    static const std::map<std::string, ActionInterval* (*)(const Json&, float)> kMakers = {
        {"Delay", [](const Json&, float s) { return delay(s); }},
        {"FadeIn", [](const Json&, float s) { return fadeIn(s); }},
        {"FadeOut", [](const Json&, float s) { return fadeOut(s); }},
        {"FadeTo", [](const Json& d, float s) { return fadeTo(s, static_cast<uint8_t>(getInt(d, "opacity"))); }},
        {"TintTo", [](const Json& d, float s) { return tintTo(s, getColor(d, "color").rgb()); }},
        {"MoveTo", [](const Json& d, float s) { return moveTo(s, getVec2(d, "pos")); }},
        {"MoveBy", makeMoveBy},
        {"BezierTo", makeBezierTo},
        {"RotateBy", [](const Json& d, float s) { return rotateBy(s, getFloat(d, "angle")); }},
        {"Scale", makeScale},
        {"ResizeTo", [](const Json& d, float s) { return resizeTo(s, getSize(d, "size")); }},
        {"Animate", makeAnimate},
    };
    // Groups stand outside the table because its makers get no callbacks, which the children may
    // need.
    if (type == "Sequence") return makeActionGroup(sequence, description, callbacks);
    if (type == "Spawn") return makeActionGroup(spawn, description, callbacks);
    const auto maker = kMakers.find(type);
    return maker != kMakers.end() ? maker->second(description, getFloat(description, "duration")) : nullptr;
}

ActionInstant* makeInstant(const std::string& type, const Json& description, const ActionCallbacks& callbacks) {
    if (type == "Place") return place(getVec2(description, "pos"));
    if (type == "Show") return showSelf();
    if (type == "Hide") return hideSelf();
    if (type == "RemoveSelf") return removeSelf();
    if (type == "SpineAction") {
        return SpineAction::create(getInt(description, "track"), getString(description, "name"),
                                   getBool(description, "loop"));
    }
    if (type != "CallFunc") return nullptr;
    const auto callback = callbacks.find(getString(description, "func"));
    return callback != callbacks.end() ? call(callback->second) : nullptr;
}

}  // namespace

Action* makeAction(const Json& description, const ActionCallbacks& callbacks) {
    const std::string type = getString(description, "type");
    ActionInterval* action = makeInterval(type, description, callbacks);
    // Instant actions leave here, so "ease" and "repeat" on them have no effect. To repeat a
    // callback, put it in a "Sequence" that has the "repeat".
    if (!action) return makeInstant(type, description, callbacks);

    // The ease goes inside the repeat, so each round runs through the whole curve. The other way
    // round, one curve would stretch over all the rounds.
    action = makeActionEase(description, action);
    const int times = getInt(description, "repeat");
    return times == kForever || times > 1 ? repeatTimes(action, times) : action;
}

ActionInterval* makeActionEase(const Json& description, ActionInterval* action) {
    const ease::Curve curve = findEase(getString(description, "ease"), getFloat(description, "rate", kDefaultEaseRate));
    return curve ? eased(action, curve) : action;
}

// The root must be a single action or a group; an "ActionSet" root gives null here and belongs to
// `runActionWithXml`.
Action* createActionWithXml(const std::string& path, const ActionCallbacks& callbacks) {
    return makeAction(xmlToJson(path + ".xml"), callbacks);
}

}  // namespace orrin
