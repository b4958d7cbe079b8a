#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using ActionList = std::vector<Action*>;

/// An action made of others. It keeps time in seconds, which stays exact where a fraction of a long run would not.
class Group : public ActionInterval {
public:
    explicit Group(const ActionList& members) {
        for (Action* member : members) {
            if (member) _members.emplace_back(member);
        }
    }

    void update(float progress) override { seek(progress * _duration); }

    void stop() override {
        for (Action* member : _members) member->stop();
        ActionInterval::stop();
    }

protected:
    /// Empty if `copy` fails for any member.
    ActionList copyMembers(Action* (Action::*copy)() const) const {
        ActionList copies;
        for (Action* member : _members) copies.push_back((member->*copy)());
        return std::ranges::count(copies, nullptr) == 0 ? copies : ActionList();
    }

    /// Shows a member at `seconds` into its own run, starting it if need be. True, and stopped, when that is its end.
    static bool play(Action& member, Node* target, double seconds) {
        if (!member.getTarget()) member.startWithTarget(target);
        member.seek(seconds);
        if (!member.isOverAt(seconds)) return false;
        member.stop();
        return true;
    }

    std::vector<RefPtr<Action>> _members;
};

class Sequence final : public Group {
public:
    explicit Sequence(const ActionList& members) : Group(members) {
        for (Action* member : _members) _duration += member->getDuration();
    }

    ActionInterval* clone() const override { return sequence(copyMembers(&Action::clone)); }

    ActionInterval* reverse() const override {
        const ActionList reversed = copyMembers(&Action::reverse);
        return reversed.empty() ? nullptr : sequence(ActionList(reversed.rbegin(), reversed.rend()));
    }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        _current = 0;
        _currentStart = 0;
    }

    void seek(double seconds) override {
        // At the end every member is over, whatever the rounding in the sum of their times. The time beyond the end is
        // kept: it is how late the last members are, and so where what their callbacks start begins.
        if (isOverAt(seconds)) seconds = std::max(seconds, _duration + kTimeSlack);
        Node* const target = _target;
        while (_current < _members.size()) {
            Action& member = *_members[_current];
            // Once a member has stopped the sequence, as removeSelf does, only the instant ones right behind it run.
            if (!_target && member.getDuration() > 0) return;
            if (!play(member, target, seconds - _currentStart)) return;
            _currentStart += member.getDuration();
            ++_current;
        }
    }

private:
    size_t _current = 0;
    double _currentStart = 0;
};

class Spawn final : public Group {
public:
    explicit Spawn(const ActionList& members) : Group(members) {
        for (Action* member : _members) _duration = std::max(_duration, member->getDuration());
    }

    ActionInterval* clone() const override { return spawn(copyMembers(&Action::clone)); }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        for (Action* member : _members) member->startWithTarget(target);
    }

    void seek(double seconds) override {
        for (Action* member : _members) {
            if (member->getTarget()) play(*member, _target, seconds);
        }
    }
};

class Repeat final : public Group {
public:
    Repeat(Action* action, double times) : Group({action}), _times(times), _period(periodOf(*action)) {
        _duration = times > 0 ? times * _period : 0;
    }

    ActionInterval* clone() const override { return autorelease(makeRef<Repeat>(_members[0]->clone(), _times)); }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        _passes = 0;
        _passStart = 0;
    }

    void seek(double seconds) override {
        if (isOverAt(seconds)) seconds = std::max(seconds, _duration + kTimeSlack);
        while (_target && _passes < _times && seconds + kTimeSlack >= _passStart) {
            if (!play(*_members[0], _target, seconds - _passStart)) return;
            _passStart = ++_passes * _period;
        }
    }

private:
    /// Every pass that is due is played, so one that took next to no time would keep the frame from ever ending.
    static double periodOf(const Action& action) {
        constexpr double kShortest = 0.001;
        return action.getDuration() >= kShortest ? action.getDuration() : 1.0 / 60;
    }

    double _times;  ///< A whole number, or infinity.
    double _period;
    double _passes = 0;
    double _passStart = 0;
};

class Eased final : public Group {
public:
    Eased(Action* action, ease::Curve curve) : Group({action}), _curve(std::move(curve)) {
        _duration = action->getDuration();
    }

    ActionInterval* clone() const override { return autorelease(makeRef<Eased>(_members[0]->clone(), _curve)); }

    ActionInterval* reverse() const override {
        Action* reversed = _members[0]->reverse();
        const auto backwards = [curve = _curve](float t) { return 1 - curve(1 - t); };
        return reversed ? autorelease(makeRef<Eased>(reversed, backwards)) : nullptr;
    }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        _members[0]->startWithTarget(target);
    }

    void update(float progress) override { _members[0]->update(progress == 1 ? 1 : _curve(progress)); }

private:
    ease::Curve _curve;
};

class Targeted final : public Group {
public:
    Targeted(Node* node, Action* action) : Group({action}), _node(node) { _duration = action->getDuration(); }

    ActionInterval* clone() const override { return autorelease(makeRef<Targeted>(_node, _members[0]->clone())); }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        if (_node) _members[0]->startWithTarget(_node);
    }

    void seek(double seconds) override {
        if (const RefPtr<Node> node = _node.get(); node && _members[0]->getTarget()) play(*_members[0], node, seconds);
    }

private:
    WeakPtr<Node> _node;
};

}  // namespace

ActionInterval* sequence(const std::vector<Action*>& actions) {
    return autorelease(makeRef<Sequence>(actions));
}

ActionInterval* spawn(const std::vector<Action*>& actions) {
    return autorelease(makeRef<Spawn>(actions));
}

ActionInterval* repeat(Action* action, uint32_t times) {
    return action ? autorelease(makeRef<Repeat>(action, times)) : nullptr;
}

ActionInterval* repeatForever(Action* action) {
    return action ? autorelease(makeRef<Repeat>(action, std::numeric_limits<double>::infinity())) : nullptr;
}

ActionInterval* eased(ActionInterval* action, ease::Curve curve) {
    if (!action || std::isinf(action->getDuration())) return action;  // What never ends has no progress to bend.
    return autorelease(makeRef<Eased>(action, std::move(curve)));
}

ActionInterval* targeted(Node* node, Action* action) {
    return action ? autorelease(makeRef<Targeted>(node, action)) : nullptr;
}

}  // namespace engine
