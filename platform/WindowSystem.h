#pragma once
// The window system the program runs on, decided once, in one place, from the platform plugin Qt loaded.
// Every mechanism that differs between window systems asks this value through a predicate of its own
// that names the window systems it serves (errorbox/Activation.h, ErrorBox.cpp, HideAfterFrame.cpp).

#include <QStringView>

namespace lorven {

enum class WindowSystem {
    X11, // Qt's xcb plugin: a window manager places, activates and gives back the focus
    Wayland, // Qt's wayland plugins (wayland, wayland-egl, ...): the compositor decides, the program asks
    Offscreen, // Qt's offscreen plugin, where the window tests run: no window manager at all
    Other, // any other plugin (eglfs, linuxfb, vnc, minimal, ...)
};

// The window system of the platform plugin of that name, as QGuiApplication::platformName() gives it.
WindowSystem windowSystemOf(QStringView platformName);

// The window system of this program: decided at the first call once the application object exists (its
// platform plugin is loaded with it, and never changes), the same value ever after.
WindowSystem windowSystem();

} // namespace lorven
