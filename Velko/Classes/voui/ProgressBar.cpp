/*
 * Draws a track, a fill and a text from `_current` and `_max`, with optional sparks at the fill's
 * end. `setValue` jumps to a value, while `progressTo` changes the text and lets the fill and
 * sparks travel. The sparks are placed by the percentage the bar shows, so the bar is updated
 * before them. Their emitter comes from a shared pool and goes back when it is replaced or the
 * widget is destroyed.
 */
#include "Velko/Classes/voui/ProgressBar.h"

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Percent.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/voui/WidgetSheet.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteActions.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kSparksLingerSeconds = 0.1f;
constexpr int kParticleZOrder = 10;

}  // namespace

ProgressBar::~ProgressBar() {
    releaseParticle();
}

bool ProgressBar::init(const std::string& fill, const std::string& track, const Rect& capInsets) {
    loadWidgetSheet();
    // The frame is looked up first, so a missing track ends `init` before the sprite is set up
    // with it.
    if (!SpriteFrameCache::get().getSpriteFrameByName(track) || !Scale9Sprite::init(track, capInsets)) return false;
    _bar = make<OrrinProgressTimer>(this, Sprite::create(fill));
    if (!_bar) return false;
    _bar->setHorizontalBar();
    _text = makeBoldLabel(this, "0/0", 28, kBlack);
    // Now that the bar and the text exist, this also centres them on the track.
    setContentSize(_bar->getContentSize());
    setCascadeOpacityEnabled(true);
    return true;
}

bool ProgressBar::init(const Json& element) {
    if (!init(getString(element, "img"), getString(element, "bg"), getRect(element, "bgRect"))) return false;
    // An attribute that is absent leaves the default: size 28, black, and the number format.
    if (hasAttribute(element, "textSize")) setTextSize(getFloat(element, "textSize"));
    if (hasAttribute(element, "textColor")) setTextColor(orrin::getColor(element, "textColor"));
    const std::string textFormat = getString(element, "format");
    if (textFormat == "number") setTextFormat(TextFormat::kNumber);
    if (textFormat == "percent") setTextFormat(TextFormat::kPercent);
    return true;
}

void ProgressBar::setContentSize(Size size) {
    Scale9Sprite::setContentSize(size);
    if (!_text) return;  // The track's picture sets a size before there is anything on it.
    _bar->setPosition(size.center());
    _text->setPosition(size.center());
    updateParticlePosition();
}

// Value

void ProgressBar::setValue(int current, int max) {
    _current = current;
    _max = max;
    // A fill still under way from `progressTo` would otherwise carry the bar off the new value.
    _bar->stopAllActions();
    _bar->setPercentage(getPercent());
    updateText();
    updateParticlePosition();
}

void ProgressBar::progressTo(int current, float wait) {
    _current = current;
    updateText();
    const float percent = getPercent();
    _bar->stopAllActions();
    // The fill starts from whatever the bar shows now, so a call in the middle of another fill
    // goes on without a jump.
    _bar->runAction(sequence(delay(wait), engine::progressTo(kFillSeconds, percent)));

    if (!_particle) return;
    _particle->stopAllActions();
    _particle->setPosition(getEdgeAt(_bar->getPercentage()));
    // The same wait and duration as the bar's keep the sparks on its moving end.
    _particle->runAction(sequence(delay(wait), showSelf(), moveTo(kFillSeconds, getEdgeAt(percent))));
    // A separate action, timed to end after the move: with a wait of 0.5, the sparks vanish at 0.5
    // + 0.3 + 0.1 = 0.9 seconds.
    if (percent >= 100) _particle->runAction(sequence(delay(wait + kFillSeconds + kSparksLingerSeconds), hideSelf()));
}

float ProgressBar::getPercent() const {
    // The 100.0 makes this floating-point arithmetic, so large values cannot overflow. 15 of 10 is
    // held at 100, a negative value at 0, and a maximum of 0 never reaches the division.
    return _max > 0 ? static_cast<float>(std::clamp(100.0 * _current / _max, 0.0, 100.0)) : 0;
}

// Text

void ProgressBar::setTextFormat(TextFormat textFormat) {
    _format = textFormat;
    updateText();
}

void ProgressBar::setTextSize(float size) {
    setFontSize(_text, size);
}

void ProgressBar::setTextColor(Color4B color) {
    _text->setTextColor(color);
}

void ProgressBar::setTextOutline(Color4B color, int width) {
    _text->enableOutline(color, static_cast<float>(width));
}

void ProgressBar::updateText() {
    if (_format == TextFormat::kNumber) return _text->setString(format("%d/%d", _current, _max));
    // The division drops the fraction, so 2 of 3 shows 66. The 100LL widens the product before it
    // could overflow an int.
    _text->setString(formatPercent(_max != 0 ? 100LL * _current / _max : 0));
}

// Sparks

void ProgressBar::setParticle(const std::string& file) {
    // Must come first: the old emitter still needs its own `_particleDuration`, which is
    // overwritten below.
    releaseParticle();
    _particle = OrrinCache::getParticle(file);
    if (!_particle) return;
    _particleDuration = _particle->getDuration();
    _particle->setDuration(ParticleSystem::kEndless);
    addChild(_particle, kParticleZOrder);
    updateParticlePosition();
}

void ProgressBar::releaseParticle() {
    if (!_particle) return;
    // Undoes what this widget changed before the emitter leaves. It may be hidden at this point,
    // by an empty bar or a finished fill.
    _particle->setDuration(_particleDuration);
    _particle->setVisible(true);
    removeChild(std::exchange(_particle, nullptr));
}

void ProgressBar::updateParticlePosition() {
    if (!_particle) return;
    _particle->stopAllActions();
    // An empty bar has no end for sparks to sit on.
    _particle->setVisible(_current > 0);
    _particle->setPosition(getEdgeAt(_bar->getPercentage()));
}

Vec2 ProgressBar::getEdgeAt(float percent) const {
    // Measured on the bar, since the track may be wider. For a bar of 200, 75 percent gives 200 *
    // 0.25 = 50 right of the centre, and 0 percent gives 100 to the left.
    return getContentSize().center() + Vec2(_bar->getContentSize().width * (percent / 100 - 0.5f), 0);
}

}  // namespace voui
