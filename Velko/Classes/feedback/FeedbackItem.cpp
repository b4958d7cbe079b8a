#include "Velko/Classes/feedback/FeedbackItem.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/text/Label.h"
#include "engine/ui/CheckBox.h"

using namespace engine;

namespace orrin {

bool FeedbackItem::init(const std::string& layout, const Json& params, std::string option, const std::string& label) {
    if (!Widget::init()) return false;
    _option = std::move(option);
    Node* content = makeNodeWithXml(this, layout, params);
    _checkBox = findChildById<ui::CheckBox>(this, "check_box");
    if (!_checkBox) return false;

    if (auto* text = findChildById<Label>(content, "label_text")) text->setString(label);
    onClick(this, "btn_item", [this] { _checkBox->setSelected(!isSelected()); });
    setContentSize(content->getContentSize());
    Align(content).center();
    return true;
}

bool FeedbackItem::isSelected() const {
    return _checkBox->isSelected();
}

}  // namespace orrin
