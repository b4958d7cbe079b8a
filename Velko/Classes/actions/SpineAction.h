#pragma once

#include <string>

#include "engine/actions/Action.h"

namespace orrin {

/// Starts an animation on the SpineAnimation that runs it. On any other node it does nothing.
class SpineAction : public engine::ActionInstant {
public:
    static SpineAction* create(int track, std::string name, bool loop);

    SpineAction(int track, std::string name, bool loop) : _track(track), _name(std::move(name)), _loop(loop) {}

    SpineAction* clone() const override { return create(_track, _name, _loop); }
    SpineAction* reverse() const override { return clone(); }
    void update(float /*progress*/) override { execute(); }
    virtual void execute();

private:
    int _track;
    std::string _name;
    bool _loop;
};

}  // namespace orrin
