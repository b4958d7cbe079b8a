/*
 * Shows a notice in one of two looks, with or without a picture. Both share one layout: init
 * stores the type and the text key, and makeContent picks the matching set of values and passes it
 * in as the layout's parameters.
 */
#include "game/dialogs/ComingSoonDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/Json.h"
#include "game/dialogs/Backdrops.h"

namespace {

/// The values of the layout's parameters.
struct Style {
    // All are strings because they are put into the XML as they are, pairs such as "578, 610"
    // included.
    const char* button;
    const char* contentSize;
    const char* textSize;
    const char* textOffset;
};

constexpr Style kPictureStyle{"green", "578, 610", "50", "0, 40"};
constexpr Style kTextStyle{"blue", "590, 435", "39", "0, 100"};

}  // namespace

bool ComingSoonDialog::init(Type type, std::string text) {
    _type = type;
    _text = std::move(text);
    // Has to be set before the base init, or the backdrop would not show it.
    _bgOpacity = backdrop::kDim;
    return DialogBase::init(0);
}

void ComingSoonDialog::makeContent() {
    const bool withPicture = _type == Type::kWithPicture;
    const Style& style = withPicture ? kPictureStyle : kTextStyle;
    _content = orrin::makeNodeWithXml(nullptr, "layout/coming_soon_dialog.xml",
                                      {{"desc", _text},
                                       {"btn_style", style.button},
                                       {"contentSize", style.contentSize},
                                       {"textSize", style.textSize},
                                       {"textOffset", style.textOffset}});
    // The layout holds the icon in both looks, so the text-only one has to hide it.
    if (Node* icon = orrin::findChildById(_content, "icon")) icon->setVisible(withPicture);
    orrin::onClick(_content, "btn_ok", [this] { dismiss(); });
}
