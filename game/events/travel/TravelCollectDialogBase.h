#pragma once

#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"

struct EventAchievement;

/// A postcard in its frame, under the pieces that are still missing. Its button reports 0. Without the picture's
/// file it closes at once, and reports nothing.
class TravelCollectDialogBase : public orrin::DialogBase {
public:
    virtual bool init(EventAchievement* postcard);

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

    void makeWhitePage(const char* layout, uint8_t opacity);
    /// `extra` also covers the piece that was collected last.
    void makePostcard(bool extra);
    int getMissingPieces() const;

    EventAchievement* _postcard = nullptr;
    /// Both are null without the picture's file.
    engine::Node* _picture = nullptr;
    engine::Node* _frame = nullptr;
    /// In the overlay's order; null for one whose picture is missing.
    std::vector<engine::Node*> _pieces;
};
