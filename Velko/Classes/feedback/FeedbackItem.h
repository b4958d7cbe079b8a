#pragma once

#include <string>

#include "engine/io/JsonFwd.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class CheckBox;
}

namespace orrin {

/// One reason in the feedback form. Its layout has "label_text", "check_box" and the button "btn_item".
class FeedbackItem : public engine::ui::Widget {
public:
    /// `option` goes into the message; `label` is what the player reads.
    bool init(const std::string& layout, const engine::Json& params, std::string option, const std::string& label);

    const std::string& getOption() const { return _option; }
    bool isSelected() const;

private:
    std::string _option;
    engine::ui::CheckBox* _checkBox = nullptr;
};

}  // namespace orrin
