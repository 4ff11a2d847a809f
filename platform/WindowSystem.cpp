#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QLatin1StringView>

namespace lorven {

WindowSystem windowSystemOf(QStringView platformName)
{
    // By the start of the name: Qt's Wayland plugins are "wayland" and "wayland-" followed by the
    // client buffer integration; the X11 one is "xcb".
    if (platformName.startsWith(QLatin1StringView("xcb")))
        return WindowSystem::X11;
    if (platformName.startsWith(QLatin1StringView("wayland")))
        return WindowSystem::Wayland;
    if (platformName == QLatin1StringView("offscreen"))
        return WindowSystem::Offscreen;
    return WindowSystem::Other;
}

WindowSystem windowSystem()
{
    // Before the application object exists no plugin is loaded, and nothing is decided yet.
    if (QGuiApplication::instance() == nullptr)
        return windowSystemOf(QStringView());
    static const WindowSystem decided = windowSystemOf(QGuiApplication::platformName());
    return decided;
}

} // namespace lorven
