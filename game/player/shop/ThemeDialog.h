#pragma once

#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/widgets/GoodPageView.h"
#include "game/events/travel/EventAchievementListener.h"

class ThemePage;
class ThemePageView;

/// The skin shop: a tab and a page of cards for each kind. Choices take effect in the skin model at once; whoever
/// opened the shop compares getSavedThemeIds() with the active ids once it has left the scene.
class ThemeDialog : public orrin::DialogBase, public orrin::PageViewListener, public EventAchievementListener {
public:
    /// Only analytics tell the two apart.
    enum class kEnterFrom { kGame, kDone };

    bool init(kEnterFrom from);

    /// The ids that were worn as the shop opened, in kind order.
    std::vector<int> getSavedThemeIds() const { return _savedIds; }

    void onEnter() override;
    void onExit() override;

    void onPageChanged() override;
    void onEventThemeLoadFinished(int previousKind, int kind, int skinId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makePages();
    void setCurrentPageItemsViewed();
    void reportThemeApplyEvent() const;
    ThemePageView& getCurrentPage() const { return *_pages[_currentPage]; }

    std::vector<int> _savedIds;
    ThemePage* _pageView = nullptr;
    /// In tab order. Each knows its tab.
    std::vector<ThemePageView*> _pages;
    int _currentPage = 0;
};
