/*
 * Shows marked-up text and opens its links. The markup is parsed once, in init; from then on the
 * block holds the spans, and a change of size, alignment or spacing sends them through layOut
 * again. A tap leads from a point to a glyph, to its span, and to the link at the same index.
 */
#include "engine/text/RichText.h"

#include "engine/core/Immortal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

RichText::LinkHandler& defaultLinkHandler() {
    static Immortal<RichText::LinkHandler> handler;
    return *handler;
}

}  // namespace

RichText* RichText::create(const std::string& markup, const Defaults& defaults, LinkHandler onLink) {
    return engine::create<RichText>(markup, defaults, std::move(onLink));
}

void RichText::setDefaultLinkHandler(LinkHandler onLink) {
    defaultLinkHandler() = std::move(onLink);
}

RichText::RichText() : _block(std::make_unique<TextBlock>()) {
    Node::setAnchorPoint(kAnchorMiddle);
}

// Defined here because the unique_ptr needs the complete TextBlock to destroy it.
RichText::~RichText() = default;

bool RichText::init(const std::string& markup, const Defaults& defaults, LinkHandler onLink) {
    Markup parsed = Markup::parse(markup, defaults);
    for (const TextSpan& span : parsed.spans) _plainText += span.text;
    _links = std::move(parsed.links);
    _verticalSpace = parsed.verticalSpace;
    _onLink = std::move(onLink);
    layOut(std::move(parsed.spans));
    if (std::ranges::any_of(_links, [](const std::string& link) { return !link.empty(); })) listenForTaps();
    return true;
}

void RichText::setContentSize(Size size) {
    _requestedSize = size;
    layOut(_block->getSpans());
}

void RichText::setHorizontalAlignment(TextHAlignment alignment) {
    _alignment = alignment;
    layOut(_block->getSpans());
}

int RichText::getLineCount() const {
    return _plainText.empty() ? 0 : int(_block->getLayout().lines.size());
}

void RichText::setVerticalSpace(float space) {
    _verticalSpace = space;
    layOut(_block->getSpans());
}

void RichText::layOut(std::vector<TextSpan> spans) {
    const auto [width, height] = _requestedSize;
    _block->set(std::move(spans),
                {.wrapWidth = width, .boxWidth = width, .alignment = _alignment, .lineSpacing = _verticalSpace});
    const Size own = _block->getLayout().size;
    // Calls the base class, since the override would store this size as the request and call
    // layOut again without end. A request of 200 by 0 with text 60.3 high gives 200 by 61.
    Node::setContentSize({width > 0 ? width : std::ceil(own.width), height > 0 ? height : std::ceil(own.height)});
}

std::string RichText::getLinkAt(Vec2 point) const {
    // The block's origin is the node's top left corner: in a node 60 high, y 50 becomes -10.
    const TextLayout::Glyph* glyph = _block->getLayout().getGlyphAt(point - Vec2(0, getContentSize().height));
    return glyph ? _links[glyph->span] : "";
}

void RichText::listenForTaps() {
    const auto linkUnder = [this](Vec2 world) { return getLinkAt(convertToNodeSpace(world)); };
    auto* listener = listen<TouchListener>(this);
    listener->swallowsTouches = true;
    listener->onBegan = [=, this](const Touch& touch) {
        return isVisibleInTree() && !linkUnder(touch.location).empty();
    };
    listener->onEnded = [=, this](const Touch& touch) {
        const std::string link = linkUnder(touch.location);
        // Chosen at the tap, so a handler set after init still counts.
        const LinkHandler open = _onLink ? _onLink : defaultLinkHandler();
        // Comparing addresses lets a tap start and end on different spans of one link, while
        // sliding to another link opens nothing.
        if (open && !link.empty() && link == linkUnder(touch.startLocation)) open(link);
    };
}

void RichText::draw(Renderer& renderer, const Affine& toWorld) {
    _block->draw(renderer, Paint::of(*this).tint, toWorld * Affine::translation({0, getContentSize().height}));
}

}  // namespace engine
