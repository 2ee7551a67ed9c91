// What the platform tells the game about the app as a whole: focus, visibility, and the
// moment to write what must survive (the app goes to the background or is about to end).
// The window backend raises these; game code subscribes without knowing the backend.
#pragma once
#include <string>

#include "engine/Event.h"

namespace engine {

struct AppEvents {
    static Event<bool>& FocusChanged() {
        static Event<bool> e;
        return e;
    }
    static Event<bool>& VisibilityChanged() {
        static Event<bool> e;
        return e;
    }
    // Raised from the platform's lifecycle callback, before the OS may freeze or kill the
    // process: listeners must finish their writes before returning.
    static Event<>& SaveRequested() {
        static Event<> e;
        return e;
    }
    // The platform's Back: Escape on a desktop or in the page, the phone's back key, the
    // browser's history Back. The game's one Back action (screens::GoBack) listens.
    static Event<>& BackRequested() {
        static Event<> e;
        return e;
    }
    // A key of the keyboard that is no platform action, by name: a letter or digit as typed
    // in lower case ("z", "1"), else "return", "backspace", "left", ...; with "ctrl+" and
    // "shift+" in front when those are held ("ctrl+shift+z").
    static Event<const std::string&>& KeyPressed() {
        static Event<const std::string&> e;
        return e;
    }
    // Text typed (UTF-8), for a field the player writes in.
    static Event<const std::string&>& TextTyped() {
        static Event<const std::string&> e;
        return e;
    }
    // The game asks to end (the quit question answered yes); the window backend ends the loop.
    static Event<>& QuitRequested() {
        static Event<> e;
        return e;
    }
};

}  // namespace engine
