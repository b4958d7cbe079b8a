/*
 * Translates SDL events into the engine's touches, keys and text. Mouse positions go from window
 * points to surface pixels to design coordinates before they are sent on. A focused text field
 * takes the key presses first, and followTextFocus() keeps the system's text input in step with
 * that focus.
 */
#include "host/window/DesktopInput.h"

#include <SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "host/Gestures.h"
#include "host/window/Window.h"

using namespace engine;

namespace host {
namespace {

constexpr float kZoomPerNotch = 1.12f;

constexpr struct {
    SDL_Keycode code;
    EditKey key;
} kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::kBackspace}, {SDLK_DELETE, EditKey::kDelete},   {SDLK_LEFT, EditKey::kLeft},
    {SDLK_RIGHT, EditKey::kRight},         {SDLK_HOME, EditKey::kHome},       {SDLK_END, EditKey::kEnd},
    {SDLK_RETURN, EditKey::kReturn},       {SDLK_KP_ENTER, EditKey::kReturn},
};

void editText(TextInput& field, const SDL_Keysym& key) {
    // Escape only leaves the field here; it does not also count as the back key.
    if (key.sym == SDLK_ESCAPE) return field.dropFocus();
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) field.insertText(clipboard.get());
        return;
    }
    // Other keys fall through unused, as the characters they type arrive separately as text input
    // events.
    for (const auto& [code, editKey] : kEditKeys) {
        if (code == key.sym) return field.pressKey(editKey);
    }
}

void pressKey(const SDL_KeyboardEvent& event) {
    if (TextInput* field = TextInput::getFocused()) return editText(*field, event.keysym);
    // A held key repeats for editing text, but goes back or shakes only once.
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_BACKSPACE) EventDispatcher::get().dispatchBackKey();
    if (event.keysym.sym == SDLK_SPACE) shake();
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event) {
    TextInput* const field = TextInput::getFocused();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded,
                  toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: touch(TouchPhase::kMoved, toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: turnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT:
            if (field) field->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (field) field->setComposition(event.edit.text);
            break;
    }
}

void DesktopInput::followTextFocus() const {
    const TextInput* field = TextInput::getFocused();
    // Acts only when focus and text input disagree, so most frames end here. A move straight from
    // one field to another therefore keeps the first one's rectangle.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();

    const View& view = *Director::get().getView();
    const Rect area = field->getInputArea();
    // SDL wants the rectangle in window points, while the view answers in surface pixels, hence
    // the division by the density.
    const Vec2 topLeft = view.designToSurface({area.minX(), area.maxY()}) / _window.getDensity();
    const Size size = area.size * (view.getScale() / _window.getDensity());
    const SDL_Rect inWindow{int(topLeft.x), int(topLeft.y), int(size.width), int(size.height)};
    SDL_SetTextInputRect(&inWindow);
    SDL_StartTextInput();
}

Vec2 DesktopInput::toDesign(int x, int y) const {
    // At a density of 2, a pointer at x = 100 is at pixel 200 of the surface.
    return Director::get().getView()->surfaceToDesign(Vec2(float(x), float(y)) * _window.getDensity());
}

void DesktopInput::turnWheel(float notches) const {
    int x = 0, y = 0;
    const bool dragging = SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK;
    // While the left button is down the pointer is already a finger, so the wheel is ignored.
    if (notches == 0 || dragging) return;
    const Vec2 pointer = toDesign(x, y);
    // Whatever takes the wheel as scrolling comes first; otherwise it pinches. Two notches forward
    // zoom by 1.12 * 1.12, about 1.25, and one back by about 0.89, so equal turns cancel out.
    if (!EventDispatcher::get().dispatchWheel(pointer, notches)) pinch(pointer, std::pow(kZoomPerNotch, notches));
}

}  // namespace host
