#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

namespace engine {

class TextBlock;
struct TextSpan;

/// Text in several styles, with links, anchored at its centre. The markup is XML:
///
///     <font face='' size='' color=''>   <b>   <u>   <a href=''>   <br/>
///     <outline color='' size=''>   <shadow color='' offsetWidth='' offsetHeight=''>
///
/// Colours are "#rgb", "#rrggbb" or "#rrggbbaa". Other tags are skipped and their text is kept. Markup that is not well
/// formed is shown without its tags.
class RichText : public Node {
public:
    /// Values for the keys below, as text.
    using Defaults = std::map<std::string, std::string>;
    using LinkHandler = std::function<void(const std::string& url)>;

    /// A font file or a system font's name.
    static constexpr const char* kFontFace = "fontFace";
    static constexpr const char* kFontSize = "fontSize";
    static constexpr const char* kFontColor = "fontColor";
    static constexpr const char* kLinkColor = "linkColor";
    /// Links are underlined when this is above 0.
    static constexpr const char* kLinkUnderlineWidth = "linkUnderlineWidth";
    /// The link's own colour unless given.
    static constexpr const char* kLinkUnderlineColor = "linkUnderlineColor";
    /// Added between lines.
    static constexpr const char* kVerticalSpace = "verticalSpace";

    static RichText* create(const std::string& markup, const Defaults& defaults = {}, LinkHandler onLink = {});
    /// Opens the links of every rich text that has no handler of its own.
    static void setDefaultLinkHandler(LinkHandler onLink);

    RichText();
    ~RichText() override;

    using Node::init;
    bool init(const std::string& markup, const Defaults& defaults = {}, LinkHandler onLink = {});

    void setLinkHandler(LinkHandler onLink) { _onLink = std::move(onLink); }
    /// The text without its tags.
    const std::string& getString() const { return _plainText; }
    /// The lines as laid out: those that the text breaks itself and those that the width wraps.
    int getLineCount() const;
    /// As laid out and set, shrinking included; for tools that inspect the text.
    const TextBlock& getTextBlock() const { return *_block; }

    /// Words wrap at the width and start at the top. An axis given as 0 follows the text, as both do at first.
    void setContentSize(Size size) override;
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalSpace(float space);

    /// The address of the link under a point in this node's space; empty when there is none.
    std::string getLinkAt(Vec2 point) const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut(std::vector<TextSpan> spans);
    void listenForTaps();

    std::unique_ptr<TextBlock> _block;
    /// For each span of the block; empty where it is no link.
    std::vector<std::string> _links;
    std::string _plainText;
    LinkHandler _onLink;
    Size _requestedSize;
    TextHAlignment _alignment = TextHAlignment::kLeft;
    float _verticalSpace = 0;
};

}  // namespace engine
