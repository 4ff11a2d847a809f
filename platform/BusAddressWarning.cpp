#include "platform/BusAddressWarning.h"

#include <QLatin1StringView>
#include <QMessageLogContext>
#include <QString>

#include <cstring>

namespace lorven {

// Workaround of a Qt fault: a warning about nothing, printed whenever a screen reader meets the program.
//
// Symptom: with accessibility on, the program prints "qt.accessibility.atspi:
// AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress"
// "/org/a11y/atspi/accessible/root"" once for each client of the accessibility bus that looks at it
// (Orca, an accessibility checker, the window-system tests' reader). The client's library (libatspi,
// since at-spi2-core 2.14) asks every application for an address of its own where it could be reached
// directly; an application may leave the question unanswered, and the client then goes on over the
// accessibility bus, as it always did with Qt. Nothing is lost: Qt has never answered it, and only the
// warning is new.
// Seen: Qt 6.11.2 (Debian testing) with at-spi2-core 2.62, on X11 (Xvfb) and Wayland (sway 1.12,
// mutter 50): compositor_test_wayland, compositor_test_xcb and compositor_test_mutter fail on it (the
// program must print nothing). Qt 6.4.2 asks the same question and only traces it at debug level
// (measured on Debian 12 with qt.accessibility.atspi debugging on); Qt 6.8.2 with at-spi2-core 2.56
// printed nothing in the same tests (Debian 13). The filter is installed for Qt 6.9 and later (6.9 and
// 6.10 not measured).
// Upstream: unreported as far as we found. Qt's
// AtSpiAdaptor::applicationInterface in qtbase's dev branch still answers GetId, GetToolkitName,
// GetVersion, GetAtspiVersion and GetLocale only, and warns of anything else.
// Tests: bus_address_warning_test (which messages are passed on); the compositor tests' check that the
// program printed nothing, on Qt 6.11.
// Needed on Qt 6.11: yes. It can go once Qt answers the question or stops warning of it.
//
// How: a message handler in front of the one installed before (Qt's own, a test's, or the other
// filter's) that drops that one warning and passes every other message on unchanged.

bool isBusAddressWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return type == QtWarningMsg && context.category != nullptr
        && std::strcmp(context.category, "qt.accessibility.atspi") == 0
        && message.startsWith(QLatin1StringView("AtSpiAdaptor::applicationInterface does not implement "))
        && message.contains(QLatin1StringView("\"GetApplicationBusAddress\""));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
namespace {

QtMessageHandler handlerBefore = nullptr;

void passOnAllButTheBusAddressWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isBusAddressWarning(type, context, message))
        handlerBefore(type, context, message);
}

} // namespace
#endif

void quietBusAddressWarning()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // qInstallMessageHandler returns Qt's own handler where none was installed before.
    if (handlerBefore == nullptr)
        handlerBefore = qInstallMessageHandler(passOnAllButTheBusAddressWarning);
#endif
}

} // namespace lorven
