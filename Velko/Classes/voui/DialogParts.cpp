/*
 * Builds the two parts that dialogs share: a stretched, centred background panel, and a bold title
 * added to that panel.
 */
#include "Velko/Classes/voui/DialogParts.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr float kTitleWidth = 578;

}  // namespace

Node* makeDialogPanel(Size size, float rise) {
    Node* panel = Scale9Sprite::create("voui/dialog/bg.png", {29, 20, 2, 2});
    if (!panel) return nullptr;
    panel->setContentSize(size);
    // Lets a fade of the panel take its children along.
    panel->setCascadeOpacityEnabled(true);
    Align(panel).center({0, rise});
    return panel;
}

Label* makeDialogTitle(Node* panel, const std::string& title) {
    Label* label = makeBoldLabel(panel, title, 60, kDialogTextColor);
    // On a panel 628 wide, a centred title of the full 578 leaves 25 free on either side.
    orrin::shrinkToWidth(label, kTitleWidth);
    return label;
}

}  // namespace voui
