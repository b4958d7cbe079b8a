#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/stress/Mangler.h"

namespace host {
class Driver;
}

namespace stress {

class Watchdog;

/// Plays without knowing the game: blind input, mixed with presses on whatever buttons it sees and with `solve`, which
/// carry it to the screens that blind input would never reach. It says each driver command before it runs it.
class Monkey {
public:
    /// Drawing is slow without a graphics card, so even a monkey that `draws` does it only now and then.
    Monkey(host::Driver& driver, Watchdog& watchdog, uint32_t seed, bool draws);

    /// Touches, keys and what a phone would do. Waiting and drawing don't count.
    long getInputs() const { return _inputs; }

    // Both throw `Find`.

    /// One random move, which may take several inputs.
    void fidget();
    /// Calms down and makes its way to a classic level and through it, which shows that nothing has got stuck.
    void winLevel();

private:
    bool input(const std::string& command);
    bool run(const std::string& command);
    void wait(float seconds);

    engine::Vec2 anywhere();
    /// On a button in front, those that it has pressed least being the likeliest; anywhere if there is none.
    engine::Vec2 onButton();

    void tapBlindly();
    void pressButton();
    void pressTwice();
    void keepBuying();
    void drumOnText();
    void pressTwoAtOnce();
    void moveSpareFinger();
    void drag();
    void pinch();
    void goBack();
    void shake();
    void type();
    void solve();
    void leaveAndReturn();
    void resize();
    void moveClock();
    void openLink();
    void changeAnswers();
    void draw();

    host::Driver& _driver;
    Watchdog& _watchdog;
    Dice _dice;
    const bool _draws;
    long _inputs = 0;
    std::map<std::string, int> _presses;
    std::vector<std::string> _links;
    /// Where it rests while the others carry on.
    std::optional<engine::Vec2> _spareFinger;
};

}  // namespace stress
