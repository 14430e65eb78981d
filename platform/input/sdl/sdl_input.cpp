/*
 * Dispatches one SDL event at a time to two consumers: InputState, which records the raw state
 * that is polled during the frame, and PointerRouter, which calls handlers at once. The state is
 * updated first, so a handler that reads it sees the event that triggered it. Positions are
 * converted to drawable pixels using the values from SetWindowSize, which has to be called before
 * touches arrive and after size changes. Window and application notices leave through signals.
 */
#include "platform/input/sdl/sdl_input.hpp"

#include <SDL.h>

#include <optional>

namespace platform::input {

namespace {

constexpr int MousePointer = 0;

// Translates the keys whose held state is tracked; others give nothing and leave that state alone.
std::optional<KeyCode> KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_v:
        return KeyCode::V;
    default:
        return std::nullopt;
    }
}

// SDL finger ids are large numbers; the router keeps a few touch slots from 1 up.
int TouchSlot(SDL_FingerID finger)
{
    // With ten touch slots, finger 27 gives 27 % 10 + 1 = 8. Slot 0 stays free for the mouse, and
    // the unsigned cast keeps a negative id from giving a negative remainder.
    return 1 + static_cast<int>(static_cast<Uint64>(finger) % (PointerRouter::MaxPointers - 1));
}

PointerButton ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return PointerButton::Left;
    }
}

// Index into the button state: left 0, right 1, middle 2. SDL numbers the middle button before the
// right one, so subtracting one from its value would swap them.
int ButtonIndex(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlInput::SdlInput(PointerRouter& router, InputState& state) : router_(router), state_(state)
{
    // Follows the router's focus signal. On devices with an on-screen keyboard, starting text
    // input also brings it up.
    focus_ = router_.FocusChanged().Subscribe([](bool takesText) {
        if (takesText) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
    SDL_StopTextInput(); // on by default on the desktop: typed keys would otherwise arrive as text everywhere
}

SdlInput::~SdlInput() = default;

void SdlInput::SetWindowSize(Vec2 drawablePixels, float pixelRatio)
{
    size_ = drawablePixels;
    // A ratio of zero or less would collapse or mirror mouse positions, so 1 takes its place.
    ratio_ = pixelRatio > 0 ? pixelRatio : 1;
}

bool SdlInput::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            return false; // the touch events carry it
        }
        state_.MouseMove(Mouse(e.motion.x, e.motion.y));
        router_.PointerMove(MousePointer, Mouse(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also reports touches as mouse events under this id; using them would press twice for
        // one tap.
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const Vec2 p = Mouse(e.button.x, e.button.y);
        state_.MouseMove(p);
        state_.MouseButton(ButtonIndex(e.button.button), down);
        down ? router_.PointerDown(MousePointer, p, ButtonOf(e.button.button))
             : router_.PointerUp(MousePointer, p, ButtonOf(e.button.button));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        // A flipped wheel reports the opposite sign, so a preciseY of 1 becomes -1.
        const float dy = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        const float dx = e.wheel.preciseX;
        state_.MouseWheel(dy);
        int x = 0, y = 0;
        // The pointer position is asked from SDL in window coordinates, so it goes through Mouse
        // like the others.
        SDL_GetMouseState(&x, &y);
        router_.Scroll(Mouse(x, y), {dx, dy});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives touches as fractions of the window: 0.5 on a width of 1080 is pixel 540.
        const Vec2 p{e.tfinger.x * size_.x, e.tfinger.y * size_.y};
        const int slot = TouchSlot(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            // The raw state keeps the full finger id; the slot serves the router alone.
            state_.TouchDown(e.tfinger.fingerId, p);
            router_.PointerDown(slot, p);
        } else if (e.type == SDL_FINGERMOTION) {
            state_.TouchMove(e.tfinger.fingerId, p);
            router_.PointerMove(slot, p);
        } else {
            state_.TouchUp(e.tfinger.fingerId, p);
            router_.PointerUp(slot, p);
        }
        return true;
    }
    case SDL_TEXTINPUT:
        return router_.TextInput(e.text.text);
    case SDL_KEYUP:
        if (const auto key = KeyOf(e.key.keysym.sym)) {
            state_.KeyUp(*key);
        }
        // False even for a tracked key, so the caller may still use the event.
        return false;
    case SDL_KEYDOWN:
        // Recorded before the switch below, so tracked keys such as V are noted although they end
        // in its default case.
        if (const auto key = KeyOf(e.key.keysym.sym)) {
            state_.KeyDown(*key);
        }
        switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
            return router_.Key(ui::IFocusHandler::Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return router_.Key(ui::IFocusHandler::Key::Enter);
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Escape first ends the editing of a field; otherwise it is the back key.
            if (router_.Key(ui::IFocusHandler::Key::Escape)) {
                return true;
            }
            // Holding the key sends repeats; they are consumed but do not count as further
            // presses.
            if (e.key.repeat == 0) {
                state_.BackPressed();
                back_.Raise();
            }
            return true;
        case SDLK_F12:
            if (e.key.repeat == 0) {
                state_.ConsoleKeyPressed();
            }
            return true;
        default:
            return false;
        }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            pause_.Raise(true);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            pause_.Raise(false);
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized_.Raise({});
            return true;
        default:
            return false;
        }
    // Phones report the switch to another application this way; it raises the same signal as
    // minimizing a window.
    case SDL_APP_WILLENTERBACKGROUND:
        pause_.Raise(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        pause_.Raise(false);
        return true;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quit_.Raise();
        return true;
    default:
        return false;
    }
}

} // namespace platform::input
