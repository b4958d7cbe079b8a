/*
 * Runs a chain of pages, press pin, magnet, goal, in which each step hands over to the next when
 * its own page is not wanted or its layout lacks a needed part. `_content` is the page now on
 * show, and turnTo() replaces it while the old one fades. The chain ends in one of two ways:
 * without a goal page the dialog fades out and removes itself, and with one it dismisses itself
 * after a reading pause and sends the page to the step panel.
 */
#include "game/level/dialogs/DialogTutorial.h"

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/io/Json.h"
#include "game/app/Sounds.h"
#include "game/level/dialogs/TutorialDemos.h"
#include "game/level/objects/Effects.h"

using namespace engine;

namespace {

constexpr float kPageFadeInSeconds = 0.6f;
constexpr float kGoalReadingSeconds = 2;

// `pageWidth` goes to the layout and `textWidth` to the label centred on it. In English 510 - 420
// leaves 45 on either side, in Spanish 550 - 490 leaves 30.
struct GoalPageMetrics {
    int pageWidth;
    float fontSize;
    float textWidth;
};

/// Languages that take more words get a wider page and smaller type.
GoalPageMetrics goalPageMetrics() {
    switch (orrin::getLang()) {
        case orrin::kEnglish:
        case orrin::kChinese:
        case orrin::kRussian:
        case orrin::kJapanese:
        case orrin::kTraditionalChinese: return {510, 41, 420};
        case orrin::kSpanish: return {550, 37, 490};
        default: return {540, 37, 490};
    }
}

}  // namespace

bool DialogTutorial::init(bool pressPinPage, bool magnetPage, int stepGoal, Node* stepPanel) {
    _pressPinPage = pressPinPage;
    _magnetPage = magnetPage;
    // Without a panel there is no goal page either. A goal above 0 thus implies a panel, which the
    // exit animation relies on when it uses the pointer unchecked.
    _stepGoal = stepPanel ? stepGoal : 0;
    _stepPanel = stepPanel;
    return DialogBase::init();
}

void DialogTutorial::makeContent() {
    _bgOpacity = 180;
    makePressPinTutorial();
}

void DialogTutorial::makePressPinTutorial() {
    if (!_pressPinPage) return makeMagnetTutorial();
    auto* demo = engine::create<PressPinDemo>();
    const auto start = [demo] { demo->showPressPinTutorial(); };
    showDemoPage("layout/press_pin_tutorial.xml", demo, start, &DialogTutorial::makeMagnetTutorial);
}

void DialogTutorial::makeMagnetTutorial() {
    if (!_magnetPage) return makeStepOfGame();
    auto* demo = engine::create<MagnetDemo>();
    const auto start = [demo] { demo->showMagnetTutorial(); };
    showDemoPage("layout/magnet_tutorial.xml", demo, start, &DialogTutorial::makeStepOfGame);
}

float DialogTutorial::turnTo(Node* page) {
    // Lets the page's opacity reach its children, which would otherwise show at once.
    orrin::enableCascadeOpacityRecursively(page);
    page->setOpacity(0);
    // The base class adds the first page.
    if (!std::exchange(_content, page)) return 0;
    addChild(page);
    return kFadeSeconds;
}

void DialogTutorial::showDemoPage(const char* layout, TutorialDemo* demo, std::function<void()> start,
                                  void (DialogTutorial::*nextPage)()) {
    Node* page = orrin::makeNodeWithXml(nullptr, layout);
    Node* container = orrin::findChildById(page, "container");
    auto* ok = orrin::findChildById<orrin::FlatButton>(page, "btn_OK");
    if (!container || !ok) return (this->*nextPage)();

    container->addChild(demo);
    // Waits for the old page, fades in, and only then starts the finger. For the first page the
    // wait is 0.
    page->runAction(sequence(delay(turnTo(page)), fadeIn(kPageFadeInSeconds), call(std::move(start))));
    ok->setCallBack([=, this] {
        // A second tap during the fade would call `nextPage` again and put two pages on top of
        // each other.
        ok->setEnabled(false);
        demo->stop();
        // When OK is tapped early, this also cancels the pending `start`, which would bring the
        // finger back after stop().
        page->stopAllActions();
        fadeOutAndRemove(page);
        (this->*nextPage)();
    });
}

void DialogTutorial::makeStepOfGame() {
    const GoalPageMetrics metrics = goalPageMetrics();
    const Json params{{"width", std::to_string(metrics.pageWidth)}};
    Node* page = _stepGoal > 0 ? orrin::makeNodeWithXml(nullptr, "layout/goal_of_game_dialog.xml", params) : nullptr;
    const auto report = [this] { notifyCallback(0); };
    if (!page) {
        stopAllActions();
        // The report comes before removeSelf(), while the dialog it is called through is still in
        // place.
        runAction(sequence(fadeOut(kFadeSeconds), call(report), removeSelf()));
        return;
    }

    RichText* goal = orrin::makeRichText(page, orrin::L_FMT("CHALLENGE_GOAL", _stepGoal), defaultBoldFontName(),
                                         metrics.fontSize, "#565D62");
    goal->setContentSize({metrics.textWidth, 150});
    orrin::Align(goal).center({0, -19});
    // The report goes out before the fade-in, so the listener hears of the goal 2.6 s before the
    // dialog is dismissed.
    page->runAction(sequence(delay(turnTo(page)), call(report), fadeIn(kPageFadeInSeconds), delay(kGoalReadingSeconds),
                             call([this] { dismiss(); })));
}

void DialogTutorial::showEnterAnimation(float delay) {
    setOpacity(0);
    // Fades only the backdrop, up to 180 of 255; the page has its own fade.
    runAction(sequence(engine::delay(delay), fadeTo(kPageFadeInSeconds, _bgOpacity)));
}

void DialogTutorial::showExitAnimation() {
    // Its page has flown to the step panel by the time the backdrop has faded; for the last 0.2 s nothing of it shows,
    // and the level takes the touches.
    runAction(sequence(delay(0.55f), fadeOut(0.7f), call([this] { releaseInput(); }), delay(0.2f), removeSelf()));
    if (_stepGoal <= 0) return;

    const Vec2 target = _stepPanel->convertToWorldSpace(orrin::getCenter(_stepPanel));
    Action* chime = call([] { Sounds::playEffect(Sounds::EffectType::kCollect); });
    // Lasts 0.6 s in all: the move and the shrinking take 0.5 s, the fade-out starts at 0.4 s, and
    // the chime ends it.
    ActionInterval* flight =
        spawn(moveTo(0.5f, target), scaleTo(0.5f, 0.3f), sequence(delay(0.4f), fadeOut(0.2f), chime));
    // The easing bends the times within the flight. The ring's 0.4 s stand outside it and are kept
    // as written.
    _content->runAction(spawn(eased(flight, ease::sineIn), sequence(delay(0.4f), call([this] { ringStepPanel(); }))));
    _stepPanel->runAction(sequence(delay(0.56f), fadeIn(0.2f)));
}

void DialogTutorial::ringStepPanel() {
    orrin::SpineAnimation* ring = OrrinCache::getSpineAnimation("spine/circle.json");
    if (!ring) return;
    ring->setScale(0.5f);
    ring->setPosition(_stepPanel->getWorldPosition());
    // Added beside the dialog, not inside it, so the dialog's fade-out and removal don't cut the
    // ring short.
    getParent()->addChild(ring, orrin::kLoadingZOrder);
    playOnceAndRemove(ring, 1, "animation");
}
