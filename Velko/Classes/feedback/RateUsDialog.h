#pragma once

#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/feedback/RateUsDialogOption.h"
#include "engine/io/JsonFwd.h"

namespace orrin {

class FeedbackHelperBase;

/// Asks for one to five stars. Five lead to the store's own review; fewer to a page for a comment, and then to thanks.
class RateUsDialog : public DialogBase {
public:
    enum Result : int { kRated = 0, kLater = 1 };

    /// Without a helper, a comment goes to the game server only.
    bool init(FeedbackHelperBase* helper, RateUsDialogOption option, float delay = 0);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;
    virtual void showComment();

private:
    enum class Page { kGreet, kComment, kThank };

    void showGreet();
    void showThank();
    /// Gives a button of `page` an action that it has only while that page is the current one.
    FlatButton* onPageClick(Page page, const engine::Node* root, std::string_view id, std::function<void()> action);
    void connectStarsAndClose(Page page, const engine::Node* root);
    void chooseStars(int count);
    void redoLayout();

    void rate();
    void later();
    void sendComment();
    void reportRating() const;
    engine::Json generateFeedbackMessage(const std::string& text) const;

    static void hide(engine::Node* node);
    static void show(engine::Node* node, float delay);

    RateUsDialogOption _option;
    FeedbackHelperBase* _helper = nullptr;
    int _starCount = 0;
    Page _page = Page::kGreet;
    /// True while the feedback service has no comment of this dialog, and none is on its way there.
    bool _feedbackPending = true;
    // Each is null until it is first shown.
    engine::Node* _greetPage = nullptr;
    engine::Node* _commentPage = nullptr;
    engine::Node* _thankPage = nullptr;
    /// Those of the current page.
    std::vector<FlatButton*> _stars;
};

}  // namespace orrin
