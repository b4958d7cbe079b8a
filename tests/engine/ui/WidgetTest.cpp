/*
 * Checks how widgets turn touches into clicks, and how a layout and a check box build on that.
 * Button is a touchable 100 by 100 widget that counts its clicks and writes one letter for each
 * change of its press state, so a test can compare the whole sequence afterwards. Touches are sent
 * to positions in the scene rather than to a widget, so finding the right target is tested as
 * well.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "tests/support/Gestures.h"

namespace engine::ui {
namespace {

using enum TouchPhase;

struct Button : Widget {
    bool init(Node* parent) {
        setContentSize({100, 100});
        // A layout that arranges its children replaces this position; elsewhere the tests touch
        // kSpot directly.
        setPosition(kSpot);
        setTouchEnabled(true);
        setClickCallback([this] { ++clicks; });
        parent->addChild(this);
        return true;
    }
    void onPressStateChangedToNormal() override { looks += 'n'; }
    void onPressStateChangedToPressed() override { looks += 'p'; }
    void onPressStateChangedToDisabled() override { looks += 'd'; }

    static constexpr Vec2 kSpot{200, 200};
    std::string looks;
    int clicks = 0;
};

TEST(Widget, ClicksOnlyWhenReleasedOnIt) {
    Button* button = create<Button>(test::showScene());
    test::pull(Button::kSpot, {400, 200});
    test::touch(kEnded, {400, 200});
    EXPECT_EQ(button->clicks, 0);

    // Leaving and coming back before the release still makes a click.
    test::pull(Button::kSpot, {400, 200});
    test::touch(kMoved, Button::kSpot);
    test::touch(kEnded, Button::kSpot);
    EXPECT_EQ(button->clicks, 1);

    test::touch(kBegan, Button::kSpot);
    test::touch(kCancelled, Button::kSpot);
    EXPECT_EQ(button->clicks, 1);
    // The first touch gives "pn", the one that leaves and returns gives "pnpn", and the cancelled
    // one gives "pn".
    EXPECT_EQ(button->looks, "pnpnpnpn");
}

TEST(Widget, DisablingUnderTheFingerLosesTheClick) {
    Button* button = create<Button>(test::showScene());
    test::touch(kBegan, Button::kSpot);
    button->setEnabled(false);
    test::touch(kMoved, Button::kSpot);
    test::touch(kEnded, Button::kSpot);
    EXPECT_EQ(button->clicks, 0);
    // Disabling shows at once, and the move and release that follow must not change the look
    // again.
    EXPECT_EQ(button->looks.back(), 'd');

    button->setEnabled(true);
    test::tap(button);
    EXPECT_EQ(button->clicks, 1);
}

TEST(Widget, TwoFingersMakeOneClick) {
    Button* button = create<Button>(test::showScene());
    // Both fingers are down before either lifts, so the two touches overlap.
    for (const TouchPhase phase : {kBegan, kEnded}) {
        for (const int finger : {0, 1}) test::touch(phase, Button::kSpot, finger);
    }
    EXPECT_EQ(button->clicks, 1);
}

TEST(Widget, TouchFallsThroughWhatIsHiddenDisabledOrCutOff) {
    const std::function<void(Layout&)> obstacles[] = {
        [](Layout& panel) { panel.setVisible(false); },
        [](Layout& panel) { panel.setEnabled(false); },
        [](Layout& panel) { panel.setClippingEnabled(true); },
    };
    // The front button is added last and gets the first tap. Once its panel is obstructed, the
    // second tap at the same place must reach the button behind, so each ends with one click.
    for (const auto& obstruct : obstacles) {
        Scene* scene = test::showScene();
        Button* behind = create<Button>(scene);
        Layout* panel = Layout::create();
        // The button spans 150 to 250 in the panel, wholly outside these 50 by 50 units, so
        // clipping cuts it off completely.
        panel->setContentSize({50, 50});
        scene->addChild(panel);
        Button* front = create<Button>(panel);

        test::tap(front);
        obstruct(*panel);
        test::tap(front);
        EXPECT_EQ(front->clicks, 1);
        EXPECT_EQ(behind->clicks, 1);
    }
}

TEST(Widget, CallbackMayRemoveTheWidgetAndItself) {
    const WeakPtr<Button> button = create<Button>(test::showScene());
    std::string heard;
    // The 64 characters are too long for the usual small-string buffer, so word owns heap memory.
    // Reading it after the callback has been cleared and the widget removed shows whether the
    // running callable was kept alive.
    button->setClickCallback([&heard, self = button.get(), word = std::string(64, 'x')] {
        // This comes before the removal, which may release the last reference and leave self
        // dangling.
        self->setClickCallback(nullptr);
        self->removeFromParent();
        heard = word;
    });
    test::tap(button);
    EXPECT_EQ(heard.size(), 64u);
    EXPECT_EQ(button.get(), nullptr);
}

TEST(Layout, StacksItsWidgetsFromTheTopLeft) {
    Scene* scene = test::showScene();
    Layout* column = Layout::create();
    column->setContentSize({300, 500});
    column->setLayoutType(Layout::Type::kVertical);
    create<Button>(column);
    const Button* second = create<Button>(column);
    scene->addChild(column);
    // The first button is centred at (50, 450), and the second lies one height of 100 below it.
    EXPECT_EQ(second->getPosition(), Vec2(50, 350));
}

TEST(CheckBox, ClickTogglesAndOnlyClicksAreReported) {
    const std::string picture = files::getWritablePath() + "box.png";
    Image(40, 40).saveToFile(picture);
    EXPECT_EQ(CheckBox::create(picture, "absent.png"), nullptr);

    Scene* scene = test::showScene();
    CheckBox* box = CheckBox::create(picture, picture);
    std::vector<bool> reports;
    box->setChangeCallback([&](bool selected) { reports.push_back(selected); });
    // Selecting from code must not be reported, so the first report is the false of the first tap.
    box->setSelected(true);
    scene->addChild(box);
    test::tap(box);
    test::tap(box);
    EXPECT_THAT(reports, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace engine::ui
