#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace engine::ui {
class ListView;
}

/// The language chooser. A choice takes effect at once, and rebuilds a running level so that all its texts follow.
class LanguageList : public orrin::DialogBase {
public:
    LanguageList();

    /// Ticks the current language.
    void updateSelectBox();

protected:
    void makeContent() override;

private:
    void choose(int language);

    engine::ui::ListView* _listView = nullptr;
};
