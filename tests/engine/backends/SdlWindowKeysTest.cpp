// The window's keys: Escape and the phone's back key are Back, F11 and Alt+Enter switch full
// screen, Ctrl+Q quits; other keys and other modifiers mean nothing.
#include <gtest/gtest.h>

#include "engine/backends/SdlWindow.h"

#if TESSERA_HAVE_BACKENDS
#include <SDL_keycode.h>

using engine::backends::ActionForKey;
using engine::backends::KeyAction;

TEST(BackendsWindowKeys, EachKeyHasItsAction) {
    struct Case {
        SDL_Keycode sym;
        uint16_t mod;
        KeyAction want;
    } cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, KeyAction::Back},
        {SDLK_AC_BACK, KMOD_NONE, KeyAction::Back},
        {SDLK_ESCAPE, KMOD_LCTRL, KeyAction::None},  // a system shortcut, not Back
        {SDLK_F11, KMOD_NONE, KeyAction::ToggleFullscreen},
        {SDLK_RETURN, KMOD_LALT, KeyAction::ToggleFullscreen},
        {SDLK_KP_ENTER, KMOD_RALT, KeyAction::ToggleFullscreen},
        {SDLK_RETURN, KMOD_NONE, KeyAction::None},
        {SDLK_q, KMOD_LCTRL, KeyAction::Quit},
        {SDLK_q, KMOD_RCTRL | KMOD_SHIFT, KeyAction::Quit},
        {SDLK_q, KMOD_NONE, KeyAction::None},
        {SDLK_a, KMOD_NONE, KeyAction::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionForKey(c.sym, c.mod), c.want) << "key " << c.sym << " mod " << c.mod;
}
#endif
