#include "engine/actions/Ease.h"

#include "engine/core/Geometry.h"

namespace engine::ease {
namespace {

constexpr float kOvershoot = 1.70158f;  // goes 10 % past the end

/// An "in" curve played backwards is its "out" curve.
float mirrored(const auto& easeIn, float t) {
    return 1 - easeIn(1 - t);
}

/// An "in" curve for the first half and its mirror image for the second.
float joined(const auto& easeIn, float t) {
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

Curve in(float rate) {
    return [rate](float t) { return std::pow(std::max(t, 0.0f), rate); };
}
Curve out(float rate) {
    return in(1 / rate);
}
Curve inOut(float rate) {
    return [half = in(rate)](float t) { return joined(half, t); };
}

Curve elasticIn(float period) {
    return [period = period > 0 ? period : 0.3f](float t) {
        return t <= 0 || t >= 1 ? t : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    };
}
Curve elasticOut(float period) {
    return [whole = elasticIn(period)](float t) { return mirrored(whole, t); };
}
Curve elasticInOut(float period) {
    return [half = elasticIn(period)](float t) { return joined(half, t); };
}

float linear(float t) {
    return t;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return mirrored(sineIn, t);
}
float sineInOut(float t) {
    return joined(sineIn, t);
}

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return mirrored(quadIn, t);
}
float quadInOut(float t) {
    return joined(quadIn, t);
}

float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    return mirrored(cubicIn, t);
}
float cubicInOut(float t) {
    return joined(cubicIn, t);
}

float quartIn(float t) {
    return t * t * t * t;
}
float quartOut(float t) {
    return mirrored(quartIn, t);
}
float quartInOut(float t) {
    return joined(quartIn, t);
}

float quintIn(float t) {
    return t * t * t * t * t;
}
float quintOut(float t) {
    return mirrored(quintIn, t);
}
float quintInOut(float t) {
    return joined(quintIn, t);
}

float expoIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float expoOut(float t) {
    return mirrored(expoIn, t);
}
float expoInOut(float t) {
    return joined(expoIn, t);
}

float circIn(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float circOut(float t) {
    return mirrored(circIn, t);
}
float circInOut(float t) {
    return joined(circIn, t);
}

float backIn(float t) {
    return back(t, kOvershoot);
}
float backOut(float t) {
    return mirrored(backIn, t);
}
float backInOut(float t) {
    // Each half covers half the distance, so it must swing further to go the same 10 % past.
    return joined([](float half) { return back(half, kOvershoot * 1.525f); }, t);
}

float bounceOut(float t) {
    // A fall and three hops, each a quarter as high as the one before, on a time axis 2.75 long.
    const float time = t * 2.75f;
    const auto hop = [time](float peakTime, float height) { return 1 - height + quadIn(time - peakTime); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 1 / 4.0f);
    if (time < 2.5f) return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
}
float bounceIn(float t) {
    return mirrored(bounceOut, t);
}
float bounceInOut(float t) {
    return joined(bounceIn, t);
}

}  // namespace engine::ease
