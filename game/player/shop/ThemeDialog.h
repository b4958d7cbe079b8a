#pragma once

#include <string>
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
    /// Turns to the page once all of its cards can be drawn; until then the page before it stays.
    void showPage(int index);
    void askForOtherPages();
    void setCurrentPageItemsViewed();
    void reportThemeApplyEvent() const;
    ThemePageView& getCurrentPage() const { return *_pages[_currentPage]; }

    std::vector<int> _savedIds;
    ThemePage* _pageView = nullptr;
    /// In tab order. Each knows its tab.
    std::vector<ThemePageView*> _pages;
    int _currentPage = 0;
    /// The page that the last tap asked for.
    int _wantedPage = 0;
    /// Those of the other pages, asked for as the shop opens, and let go as it closes unless drawn since.
    std::vector<std::string> _picturesAhead;
};
