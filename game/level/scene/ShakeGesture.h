#pragma once

#include "engine/input/EventListener.h"
#include "game/level/scene/LevelRole.h"

/// Shaking the phone tosses the coloured balls, which frees those that have jammed.
class ShakeGesture : public LevelRole {
public:
    using LevelRole::LevelRole;

    void setAccelerometerEnabled(bool enabled);

private:
    void onAcceleration(const engine::Acceleration& sample);
    void onSensorChanged();

    engine::RefPtr<engine::AccelerationListener> _listener;
    float _lastSum = 0;
};
