/*
 * Makes the bare node for an element whose "type" names a built-in kind, such as "Sprite" or
 * "Line". The type is looked up in a table of factories that read the element's attributes and
 * answer a node without a parent. Clips and buttons go round the table, because they need methods
 * of NodeMaker. Size, children and the common attributes are left to NodeMaker::makeNode, which
 * runs after the factory, so a type that needs nothing more can share one generic factory.
 */
#include "Velko/Classes/layout/CommonElements.h"

#include <map>

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/NodeMaker.h"
#include "Velko/Classes/layout/TextElements.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/BgSprite.h"
#include "Velko/Classes/widgets/CircularProgress.h"
#include "Velko/Classes/widgets/EmbedScrollView.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/LayoutRow.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "Velko/Classes/widgets/Padding.h"
#include "Velko/Classes/widgets/RepeatSprite.h"
#include "Velko/Classes/widgets/ScoreController.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "Velko/Classes/widgets/TextField.h"
#include "Velko/Classes/widgets/calendar/CalendarView.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Json.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerGradient.h"
#include "engine/text/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"

using namespace engine;

namespace orrin {
namespace {

std::string getSource(const Json& element) {
    return getString(element, "src");
}

// The element is ignored; the parameter is there so that the function fits Factory. Whatever such
// a node shows comes from the size, children and common attributes that makeNode applies later.
template <class T>
Node* createPlain(const Json&) {
    return create<T>();
}

// Passes null through, so a picture that gives no sprite makes the whole element answer null
// instead of crashing here. The two reasons for a horizontal flip are joined by "or": with both,
// the sprite is flipped once and they do not cancel out.
Node* flipped(Sprite* sprite, const Json& element, bool forLanguage = false) {
    if (!sprite) return nullptr;
    sprite->setFlippedX(forLanguage || getBool(element, "flipX"));
    sprite->setFlippedY(getBool(element, "flipY"));
    return sprite;
}

// "flipRTL" counts only while the language runs from right to left, and only for a "Sprite": the
// "BgSprite" entry in the table leaves `forLanguage` at false.
Node* createSprite(const Json& element) {
    return flipped(Sprite::create(getSource(element)), element, isRightToLeft() && getBool(element, "flipRTL"));
}

Node* createGradient(const Json& element) {
    // The y axis points up, so the default direction (0, -1) runs straight down.
    const Vec2 direction = hasAttribute(element, "vec") ? getVec2(element, "vec") : Vec2(0, -1);
    return LayerGradient::create(getColor(element, "start"), getColor(element, "end"), direction);
}

Node* createLine(const Json& element) {
    auto* line = DrawNode::create(getFloat(element, "width", DrawNode::kDefaultLineWidth));
    line->drawLine(getVec2(element, "from"), getVec2(element, "to"), getColor(element, "color"));
    return line;
}

Node* createCircularProgress(const Json& element) {
    auto* ring = create<CircularProgress>();
    // The key is read as "outterRadius", so layouts have to spell it that way.
    ring->setOptions({getFloat(element, "innerRadius"), getFloat(element, "outterRadius"),
                      getColor(element, "trackColor"), getColor(element, "progressColor"),
                      getString(element, "trackImg")});
    ring->setProgress(getFloat(element, "progress"));
    return ring;
}

Node* createProgressTimer(const Json& element) {
    auto* timer = OrrinProgressTimer::create(Sprite::create(getString(element, "img")));
    // Checked before the setters below, which would otherwise be called on null.
    if (!timer) return nullptr;
    if (!getBool(element, "radial")) timer->setHorizontalBar();
    // The midpoint and change rate come after setHorizontalBar, so that values given in the layout
    // have the last word over the bar's own.
    if (hasAttribute(element, "midpoint")) timer->setMidpoint(getVec2(element, "midpoint"));
    if (hasAttribute(element, "changeRate")) timer->setBarChangeRate(getVec2(element, "changeRate"));
    timer->setPercentage(getFloat(element, "percent"));
    return timer;
}

// The padding has no children yet at this point. makeNode asks it for a layout once they have been
// added. "rect" belongs to the background picture and is read only together with "bg".
Node* createPadding(const Json& element) {
    auto* padding = create<Padding>();
    if (hasAttribute(element, "bg")) padding->setBackground(getString(element, "bg"), getRect(element, "rect"));
    padding->setPadding(getRect(element, "padding"));
    padding->setMaxSize(getSize(element, "maxSize"));
    padding->setMinSize(getSize(element, "minSize"));
    return padding;
}

Node* createListView(const Json& element) {
    auto* list = ui::ListView::create();
    // Without "dir" the list keeps the direction it was created with.
    if (hasAttribute(element, "dir")) list->setDirection(getScrollDirection(element, ui::ListView::Direction::kNone));
    list->setItemsMargin(getFloat(element, "itemMargin"));
    return list;
}

Node* createLayout(const Json& element) {
    using Type = ui::Layout::Type;
    auto* layout = ui::Layout::create();
    // A missing or unknown orientation matches none of the three tests and leaves the layout type
    // as it was created.
    const std::string orientation = getString(element, "orientation");
    if (orientation == "vertical") layout->setLayoutType(Type::kVertical);
    if (orientation == "horizantal") layout->setLayoutType(Type::kHorizontal);  // Sic: layout files spell it so.
    if (orientation == "relative") layout->setLayoutType(Type::kRelative);
    return layout;
}

Node* createCalendar(const Json& element) {
    auto* calendar = create<CalendarView>();
    // The rectangle only carries four numbers: origin (1, 2) with size (3, 4) becomes the margin
    // {1, 2, 3, 4}.
    const Rect margin = getRect(element, "margin");
    calendar->setMargin({margin.origin.x, margin.origin.y, margin.size.width, margin.size.height});
    return calendar;
}

using Factory = std::function<Node*(const Json&)>;

// Built on the first call and kept for the rest of the run. Callers share the one map by
// reference, so an iterator from one call can be compared with end() from another, as
// makeCommonNode does. A new type needs just an entry here, unless it needs the maker itself.
const std::map<std::string, Factory>& getFactories() {
    static const std::map<std::string, Factory> factories = {
        {"Container", createPlain<Node>},
        {"Column", createPlain<Node>},
        {"Row", [](const Json& e) { return create<LayoutRow>(getBool(e, "enableRTL")); }},
        {"Widget", createPlain<ui::Widget>},
        {"Layout", createLayout},
        {"Padding", createPadding},
        {"ScrollView", [](const Json& e) { return create<EmbedScrollView>(e); }},
        {"ListView", createListView},
        {"Calendar", createCalendar},
        {"ShallowTouches", createPlain<ShallowTouches>},

        {"Color", [](const Json& e) { return LayerColor::create(getColor(e, "color")); }},
        {"Rect", [](const Json& e) { return LayerColor::create(getColor(e, "color"), getNodeSize(e)); }},
        {"GradientColor",
         [](const Json& e) { return LayerGradient::create(getColor(e, "stColor"), getColor(e, "endColor")); }},
        {"Gradient", createGradient},
        {"Line", createLine},

        {"Sprite", createSprite},
        {"BgSprite", [](const Json& e) { return flipped(BgSprite::create(getSource(e)), e); }},
        {"RepeatSprite", [](const Json& e) { return create<RepeatSprite>(getSource(e), getNodeSize(e)); }},
        {"Scale9", [](const Json& e) { return Scale9Sprite::create(getSource(e), getRect(e, "rect")); }},
        {"Spine", createSpine},
        {"Particle", [](const Json& e) { return ParticleSystem::create(getSource(e)); }},

        {"Label", createLabel},
        {"BMFont", createBMFontLabel},
        {"RichText", createRichText},
        {"ScoreController", createPlain<ScoreController>},

        {"EditBox", createEditBox},
        {"Input", [](const Json& e) { return create<TextField>(getNodeSize(e)); }},
        {"CheckBox", [](const Json& e) { return ui::CheckBox::create(getString(e, "bg"), getString(e, "cross")); }},
        {"CircularProgress", createCircularProgress},
        {"ProgressTimer", createProgressTimer},
    };
    return factories;
}

// Gathers the names first and touches the animation only when there is at least one and none is
// missing. On false nothing has been started, and createSpine gives up the whole element.
bool startRandomAnimation(SpineAnimation* animation, const Json& entry) {
    std::vector<std::string> names;
    for (const Json& choice : optArray(entry, "children")) {
        if (!hasAttribute(choice, "name")) return false;
        names.push_back(getString(choice, "name"));
    }
    if (names.empty()) return false;
    animation->randomAnimation(getInt(entry, "index"), std::move(names), getInt(entry, "minInterval"),
                               getInt(entry, "maxInterval"));
    return true;
}

}  // namespace

SpineAnimation* createSpine(const Json& element) {
    // "src" is a path without extension: "hero" loads hero.json and hero.atlas.
    auto* animation = create<SpineAnimation>(getSource(element) + ".json", getSource(element) + ".atlas");
    if (!animation) return nullptr;

    // Entries of other types are passed over here. makeNode goes through the same children again
    // afterwards, so a "Sprite" inside a "Spine" still becomes an ordinary child node.
    for (const Json& entry : optArray(element, "children")) {
        const std::string type = getString(entry, "type");
        if (type == "Animation") {
            // An animation loops unless "repeat" says otherwise.
            animation->setAnimation(getInt(entry, "index"), getString(entry, "name"), getBool(entry, "repeat", true));
        } else if (type == "Random" && !startRandomAnimation(animation, entry)) {
            return nullptr;
        }
    }
    if (hasAttribute(element, "skin")) animation->setSkin(getString(element, "skin"));
    return animation;
}

Node* NodeMaker::makeCommonNode(const Json& element) {
    const std::string type = getString(element, "type");
    // These two are not in the table because its factories see only the element, while createClip
    // and setFlatButtonProps are members. The latter is virtual, so a derived maker can change how
    // buttons are set up.
    if (type == "Clip") return createClip(element);
    if (type == "Button") {
        auto* button = create<FlatButton>();
        setFlatButtonProps(button, element);
        return button;
    }
    const auto factory = getFactories().find(type);
    // Null for an unknown type makes makeNode answer null as well, and makeChildren then leaves
    // the element out.
    return factory != getFactories().end() ? factory->second(element) : nullptr;
}

ClippingNode* NodeMaker::createClip(const Json& element) {
    const std::string picture = getString(element, "stencil");
    if (picture.empty()) return nullptr;
    // With "rect" the stencil is a nine-part sprite that can be stretched to the clip's size;
    // without it, a plain one.
    Sprite* stencil = hasAttribute(element, "rect") ? Scale9Sprite::create(picture, getRect(element, "rect"))
                                                    : Sprite::create(picture);
    if (!stencil) return nullptr;

    auto* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(getBool(element, "inverted"));
    clip->setCascadeOpacityEnabled(true);
    // Stencil and clip get the same size, and they get it before alignNode, which places the clip
    // by its size.
    if (hasAttribute(element, "size")) {
        stencil->setContentSize(getNodeSize(element));
        clip->setContentSize(getNodeSize(element));
    }

    // A clip that stays at the origin spans its parent, and its stencil has a place of its own there.
    alignNode(clip, element);
    // This is decided while the clip has no parent yet. When makeNode has added it, setCommonProps
    // aligns the clip once more, but the stencil keeps the place inside the clip that it is given
    // here.
    const bool atOrigin = clip->getPosition() == Vec2();
    stencil->setPosition(atOrigin ? getVec2(element, "pos") : getCenter(clip) + getVec2(element, "offset"));
    return clip;
}

}  // namespace orrin
