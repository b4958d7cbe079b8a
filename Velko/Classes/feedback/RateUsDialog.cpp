#include "Velko/Classes/feedback/RateUsDialog.h"

#include "Velko/Classes/ads/BaseAdManager.h"
#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/dialogs/LoadingLayer.h"
#include "Velko/Classes/feedback/FeedbackDialog.h"
#include "Velko/Classes/feedback/FeedbackService.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/TextUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kMaxStars = 5;
constexpr std::size_t kMaxCommentBytes = 2000;
/// How long a page takes to shrink away, and so how long whatever follows it waits.
constexpr float kHideSeconds = 0.2f;

struct CommentTexts {
    const char* title;
    const char* description;
    const char* placeholder;
};

constexpr CommentTexts kHighStarTexts{"VELKO_RATE_US_V2_HIGH_STAR_TITLE", "VELKO_RATE_US_V2_HIGH_STAR_DESC",
                                      "VELKO_RATE_US_V2_HIGH_STAR_HOLDER"};
constexpr CommentTexts kLowStarTexts{"VELKO_RATE_US_V2_LOW_STAR_TITLE", "VELKO_RATE_US_V2_LOW_STAR_DESC",
                                     "VELKO_RATE_US_V2_LOW_STAR_HOLDER"};

void requestStoreReview() {
    if (auto* ads = exp::BaseAdManager::getInstance()) ads->setJumpToStoreToRate();
    velko::rateInApp();
}

}  // namespace

bool RateUsDialog::init(FeedbackHelperBase* helper, RateUsDialogOption option, float wait) {
    _helper = helper;
    _option = std::move(option);
    _bgOpacity = _option.bgOpacity;
    return DialogBase::init(wait);
}

void RateUsDialog::makeContent() {
    showGreet();
    if (!_greetPage) return;
    _content = Node::create();  // The pages come and go on their own, beside it.
    Stats::onEvent("Rate_show");
}

// Pages

void RateUsDialog::showGreet() {
    _greetPage = makeNodeWithXml(this, _option.greetLayout);
    connectStarsAndClose(Page::kGreet, _greetPage);
}

void RateUsDialog::showComment() {
    _commentPage = makeNodeWithXml(this, _option.commentLayout);
    if (!_commentPage) return later();
    _page = Page::kComment;
    hide(_greetPage);
    show(_commentPage, kHideSeconds);
    connectStarsAndClose(Page::kComment, _commentPage);
    onPageClick(Page::kComment, _commentPage, "btn_submit", [this] { sendComment(); });
    redoLayout();
}

void RateUsDialog::showThank() {
    _page = Page::kThank;
    _stars.clear();
    _thankPage = makeNodeWithXml(this, _option.thankLayout);
    if (!_thankPage) return answer(kRated);
    hide(_commentPage);
    show(_thankPage, kHideSeconds);
    onPageClick(Page::kThank, _thankPage, "btn_ok", [this] { answer(kRated); });
}

FlatButton* RateUsDialog::onPageClick(Page page, const Node* root, std::string_view id, std::function<void()> action) {
    return onClick(root, id, [this, page, action = std::move(action)] {
        if (_page == page) action();
    });
}

void RateUsDialog::connectStarsAndClose(Page page, const Node* root) {
    _stars.clear();
    for (int count = 1; count <= kMaxStars; ++count) {
        FlatButton* star = onPageClick(page, root, to_string("star_%d", count), [this, count] { chooseStars(count); });
        if (star) _stars.push_back(star);
    }
    onPageClick(page, root, "btn_close", [this] { later(); });
}

void RateUsDialog::chooseStars(int count) {
    _starCount = count;
    if (count == kMaxStars) {
        rate();
    } else if (_page == Page::kGreet) {
        showComment();
    }
    redoLayout();
}

void RateUsDialog::redoLayout() {
    for (int place = 0; FlatButton * star : _stars) {
        star->setIcon(place++ < _starCount ? _option.starSelectedImage : _option.starUnselectedImage);
    }
    if (_page != Page::kComment || _starCount == kMaxStars) return;

    const CommentTexts& texts = _starCount == kMaxStars - 1 ? kHighStarTexts : kLowStarTexts;
    if (auto* title = findChildById<Label>(_commentPage, "title")) title->setString(L_STR(texts.title));
    if (auto* desc = findChildById<Label>(_commentPage, "desc")) desc->setString(L_STR(texts.description));
    if (auto* box = findChildById<ui::EditBox>(_commentPage, "editbox")) box->setPlaceholder(L_STR(texts.placeholder));
}

// Answers

void RateUsDialog::rate() {
    reportRating();
    // On the scene, because the dialog is gone by then.
    if (Scene* scene = getTargetScene()) scene->scheduleOnce(requestStoreReview, kHideSeconds, "rate_app");
    answer(kRated);
}

void RateUsDialog::later() {
    Stats::onEvent("Rate_later");
    answer(kLater);
}

void RateUsDialog::sendComment() {
    const auto* box = findChildById<ui::EditBox>(_commentPage, "editbox");
    const std::string text(box ? truncateUtf8(box->getText(), kMaxCommentBytes) : "");
    exp::LoadingLayer::show("");

    if (_feedbackPending && !text.empty() && _helper) {
        _feedbackPending = false;
        FeedbackDialog::POST(kFeedbackUrl, generateFeedbackMessage(text),
                             guarded(this, [this](bool ok, const std::string& /*body*/) { _feedbackPending = !ok; }));
    }

    auto thank = guarded(this, [this](bool ok) {
        if (!isRunning() || isDismissed()) return;
        if (ok) reportRating();
        if (_page == Page::kComment) showThank();
    });
    NetworkUtils::POST("feedback", Json{{"content", text}, {"star", _starCount}},
                       [thank](bool ok, const std::string& /*body*/) mutable {
                           thank(ok);
                           exp::LoadingLayer::dismiss();
                       });
}

void RateUsDialog::reportRating() const {
    Stats::onEvent("Rate_submit", {{"stars", _starCount}});
}

Json RateUsDialog::generateFeedbackMessage(const std::string& text) const {
    return FeedbackDialog::generateFeedbackMessage(_helper, {}, text, "");
}

// Animations

void RateUsDialog::hide(Node* node) {
    node->stopAllActions();
    node->runAction(sequence(scaleTo(kHideSeconds, 0), hideSelf()));
}

void RateUsDialog::show(Node* node, float wait) {
    node->setScale(0);
    node->stopAllActions();
    node->runAction(sequence(delay(wait), showSelf(), scaleTo(0, 0.2f), scaleTo(0.16f, 1.15f), scaleTo(0.16f, 1)));
}

void RateUsDialog::showEnterAnimation(float wait) {
    show(_greetPage, wait);
    fadeInBackdrop(wait);
}

void RateUsDialog::showExitAnimation() {
    for (Node* page : {_greetPage, _commentPage, _thankPage}) {
        if (page && page->isVisible()) hide(page);
    }
    runAction(sequence(fadeOut(kHideSeconds), removeSelf()));
}

}  // namespace orrin
