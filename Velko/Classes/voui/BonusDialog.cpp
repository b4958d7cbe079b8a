/*
 * Builds a dialog from an XML layout and adds a reward picture with its amount below. The
 * arguments of init are kept in fields, from which makeContent later fills the panel.
 */
#include "Velko/Classes/voui/BonusDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr Vec2 kRewardOffset{0, 70};
constexpr Color3B kAmountColor{101, 101, 101};

}  // namespace

bool BonusDialog::init(const std::string& picture, int amount) {
    // Stored before the base's init, so that makeContent finds them set even if it runs within
    // that call.
    _picture = picture;
    _amount = amount;
    return DialogBase::init();
}

void BonusDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "voui/layout/dialog/bonus_dialog.xml");
    if (!_content) return;

    Sprite* picture = makeSprite(_content, _picture);
    Align(picture).center(kRewardOffset);
    Label* amount = makeBoldLabel(_content, "+" + std::to_string(_amount), 60, kAmountColor);
    // Placed at the reward's spot first, since the picture may be null.
    Align(amount).center(kRewardOffset).belowCenter(picture, -20);

    onClick(_content, "btn_claim", [this] { answer(0); });
}

}  // namespace voui
