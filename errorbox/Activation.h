#pragma once
// Asking the window system to activate a window of ours, on every window system.
//
// On X11 the request goes to the window manager. On Wayland a client may only ask: Qt asks the
// compositor for an activation (xdg-activation) in the name of its focus window, and the compositor
// may refuse, which is harmless. Without a live focus window there is nothing to ask with, and the
// compositor itself gives the focus back when a box closes.

#include "platform/WindowSystem.h"

class QWidget;

namespace lorven {

// Whether the window manager gives the focus back to a box's owner when the box closes, and keeps it
// with an application-modal box itself: on X11 only; on Wayland, offscreen and elsewhere the program
// asks for it (Activation.cpp says why offscreen asks).
bool windowManagerReturnsFocus(WindowSystem system);

// Asks for the window of widget to be activated; returns at once, with whether it asked (on Wayland
// there may be nothing to ask with).
bool requestActivation(QWidget* widget);

// The window that is to be the active one: the window the program asked to activate while handling
// the current event (the window system answers later, or never), else the active window.
QWidget* windowToBeActive();

} // namespace lorven
