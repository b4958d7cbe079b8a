#pragma once

#include "Velko/Classes/widgets/FlatButton.h"

/// A row of the language list. The button's icon is its select box.
class LanguageItem : public orrin::FlatButton {
public:
    bool init(const std::string& name);

    /// Ticks the box. Unlike a plain button, the row does not stay pressed.
    void setSelected(bool selected) override;
    bool isTicked() const { return _ticked; }

private:
    bool _ticked = false;
};
