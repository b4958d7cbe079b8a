#pragma once

#include "engine/scene/Node.h"

class Magnet;
class PressPin;
class TutorialFinger;

/// A small scene in which a finger works a real level object, over and over. It keeps the player's touches from it.
class TutorialDemo : public engine::Node {
public:
    /// Takes the finger away.
    virtual void stop();

protected:
    /// Goes in last, in front of the objects.
    void addShield();
    /// In each round the finger taps `place`, which calls `act`, stays for `linger` seconds and is away for `rest`.
    void tapForever(engine::Vec2 place, std::function<void()> act, float linger, float rest);

private:
    engine::RefPtr<TutorialFinger> _finger;
};

class PressPinDemo : public TutorialDemo {
public:
    bool init();
    /// Brings the finger in.
    void showPressPinTutorial();

private:
    PressPin* _pressPin = nullptr;
};

/// Its bodies live in the level's physics world and under the level's rules, but touch only each other.
class MagnetDemo : public TutorialDemo {
public:
    bool init();
    /// Brings the finger in.
    void showMagnetTutorial();
    void stop() override;

private:
    void makeTutorialBall(float radius, engine::Vec2 position);

    Magnet* _magnet = nullptr;
};
