#include "Velko/Classes/feedback/PictureItem.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/PictureView.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace orrin {
namespace {

/// Keeps the largest middle part of the picture that has the sprite's proportions.
void cropToShape(Sprite& sprite) {
    const Size shape = sprite.getContentSize();
    const Size whole = sprite.getTextureRect().size;
    const Size kept = shape * std::min(whole.width / shape.width, whole.height / shape.height);
    sprite.setTextureRect({((whole - kept) / 2).toVec2(), kept});
    sprite.setContentSize(shape);
}

}  // namespace

bool PictureItem::init(const std::string& layout, std::string path) {
    if (!Widget::init()) return false;
    _path = std::move(path);
    auto* content = dynamic_cast<FlatButton*>(makeNodeWithXml(this, layout, {{"pic_src", _path}}));
    if (!content) return false;

    if (auto* picture = findChildById<Sprite>(content, "picture")) cropToShape(*picture);
    setContentSize(content->getContentSize());
    Align(content).center();
    content->setCallBack([this] { previewPicture(); });
    onClick(content, "delete_btn", [this] {
        if (onDelete) onDelete(kDelete);
    });
    return true;
}

void PictureItem::previewPicture() const {
    show<PictureView>(_path);
}

}  // namespace orrin
