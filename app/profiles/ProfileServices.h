#pragma once
// What the profile manager asks of subsystems that live outside it: the window, the mouse cursor and
// the market.
//
// The application hands the profile manager an implementation that forwards each call to the device
// (full screen, keep aspect), the cursor folder and input manager (cursor) and the market
// (CApplicationProfileServices); without one (tests) every call does nothing.

#include <string>

class IProfileServices {
public:
    virtual ~IProfileServices() = default;

    // Re-creates the window full screen (true) or as a normal window (false).
    virtual void SetFullScreen(bool /*on*/) { }
    virtual void SetKeepAspect(bool /*on*/) { }
    // Installs the custom cursor of that class name; an empty name or a name no cursor class knows
    // gives the system cursor back.
    virtual void SetCursorByName(const std::string& /*className*/) { }

    // Starts a fresh market for the current player.
    virtual void ResetMarket() { }
};
