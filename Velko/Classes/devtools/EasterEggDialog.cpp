/*
 * Lays out a white card with a logo, a product line and a motto, above a button that closes the
 * dialog.
 */
#include "Velko/Classes/devtools/EasterEggDialog.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"

using namespace engine;

namespace orrin {
namespace {

constexpr Size kCardSize{550, 480};
constexpr Color4B kPrint{70, 70, 71, 255};
constexpr Color4B kFinePrint{153, 164, 172, 255};

}  // namespace

void EasterEggDialog::makeContent() {
    _content = LayerColor::create(kWhite, kCardSize);
    // The shift follows the card's width: 550 gives 275 to the left.
    Align(_content).center({-kCardSize.width / 2, -150});

    Align(makeBoldSystemLabel(_content, kEasterEggLogo, 64, kPrint)).center({0, 125});
    Align(makeSystemLabel(_content, "PRODUCT", 32, kPrint)).center({0, 48});
    Label* motto = makeBoldSystemLabel(_content, kEasterEggPoem, 20, kFinePrint);
    // This centres the lines within the label, and so shows only if the motto has several; `Align`
    // places the label as a whole.
    motto->setHorizontalAlignment(TextHAlignment::kCenter);
    Align(motto).center({0, -25});

    auto* back = make<FlatButton>(_content);
    back->setContentSize({140, 60});
    back->setPosition(kCardSize.width / 2, 95);
    back->setCallBack([this] { dismiss(); });
    Label* title = makeBoldSystemLabel(back, "BACK", 40, {51, 51, 51, 255});
    title->enableUnderline();
    Align(title).center();
}

}  // namespace orrin
