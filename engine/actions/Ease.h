/*
 * Offers easing curves as plain functions and as makers that bind a rate or period; Curve holds
 * either.
 */
#pragma once

#include <functional>

/// Curves from progress to eased progress. All go from (0, 0) to (1, 1).
namespace engine::ease {

using Curve = std::function<float(float)>;

Curve in(float rate);
// Uses the inverse power, not the mirror image: out(2) gives about 0.71 at 0.5, where quadOut
// gives 0.75.
Curve out(float rate);
Curve inOut(float rate);

// A period of 0 or less counts as 0.3.
Curve elasticIn(float period = 0.3f);
Curve elasticOut(float period = 0.3f);
Curve elasticInOut(float period = 0.3f);

float linear(float t);

float sineIn(float t), sineOut(float t), sineInOut(float t);
float quadIn(float t), quadOut(float t), quadInOut(float t);
float cubicIn(float t), cubicOut(float t), cubicInOut(float t);
float quartIn(float t), quartOut(float t), quartInOut(float t);
float quintIn(float t), quintOut(float t), quintInOut(float t);
float expoIn(float t), expoOut(float t), expoInOut(float t);
float circIn(float t), circOut(float t), circInOut(float t);
// These leave the range 0 to 1 on the way: backIn(0.5) is about -0.09.
float backIn(float t), backOut(float t), backInOut(float t);
float bounceIn(float t), bounceOut(float t), bounceInOut(float t);

}  // namespace engine::ease
