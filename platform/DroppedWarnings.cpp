#include "platform/DroppedWarnings.h"

#include <QLatin1StringView>
#include <QMessageLogContext>
#include <QString>

#include <algorithm>
#include <cstring>

namespace lorven {

namespace {

// Workarounds of Qt's faults: warnings about nothing, one row each.
//
// How: a message handler in front of the one installed before (Qt's own, or a test's) that drops these
// warnings and passes every other message on unchanged. QT_LOGGING_RULES still decides which messages
// are made at all. A row's warning is dropped from the Qt version that prints it on; a program built with
// an older Qt installs no handler at all.
constexpr std::array<DroppedWarning, 2> table{{
    // A warning printed whenever a window closes.
    //
    // Symptom: each time the error box (or the guide, or any window of ours) closes while it has the
    // keyboard, the program prints "qt.qpa.wayland.textinput: ... zwp_text_input_v3_leave(wl_surface*) Got
    // leave event for surface 0x0 focused surface 0x...". The compositor tells of the keyboard leaving the
    // window after Qt has destroyed the window's surface, so the surface arrives as null, which Qt takes for
    // another window's and warns of. Nothing is wrong: Qt's text input state follows the next window the
    // keyboard enters. Desktop sessions keep such output in the journal, one line per error box.
    // Seen: Qt 6.8.2 (Debian 13) on mutter 48 headless: 181 lines in one run of compositor_test_mutter, one
    // per window closed. Qt 6.4 speaks no text-input-v3 (its client came with Qt 6.7.0), so it prints
    // none; sway tells a window of the text input's focus only while an input method runs (none in the
    // tests), and X11 has no such protocol.
    // Upstream: unreported as far as we found; other programs' users see the same lines (Transmission's
    // issue 7322, closed as Qt's). QWaylandTextInputv3::zwp_text_input_v3_leave in qtwayland's dev branch
    // of October 2024 still compares the null surface with the focused one and warns.
    // Tests: dropped_warnings_test (which messages are passed on); compositor_test_mutter's check that the
    // program printed nothing, on Qt 6.8 with mutter 48.
    // Needed on Qt 6.8: yes; dropped for Qt 6.7 and later only. It can go once Qt takes a leave event for a
    // destroyed surface as the focused surface's leave.
    // Needed on Qt 6.11: not shown. Measured 2026-12-18, Qt 6.11.2 (Debian testing) on mutter 50.5 and sway
    // 1.12 headless: without it nothing was printed in one run of compositor_test_mutter's cases (some 50
    // windows closed) and 7 of compositor_test_wayland. Kept for Qt 6.7 and later all the same: whether Qt
    // or mutter changed is not known (mutter 50 was not run with Qt 6.8, nor mutter 48 with Qt 6.11).
    {"a text input's leave for a surface already destroyed", "qt.qpa.wayland.textinput", "",
        {"zwp_text_input_v3_leave", "Got leave event for surface 0x0 "}, QT_VERSION_CHECK(6, 7, 0)},

    // A warning printed whenever a screen reader meets the program.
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
    // printed nothing in the same tests (Debian 13). Dropped for Qt 6.9 and later (6.9 and 6.10 not
    // measured).
    // Upstream: unreported as far as we found. Qt's AtSpiAdaptor::applicationInterface in qtbase's dev
    // branch still answers GetId, GetToolkitName, GetVersion, GetAtspiVersion and GetLocale only, and warns
    // of anything else.
    // Tests: dropped_warnings_test (which messages are passed on); the compositor tests' check that the
    // program printed nothing, on Qt 6.11.
    // Needed on Qt 6.11: yes. It can go once Qt answers the question or stops warning of it.
    {"the application's own bus address left unanswered", "qt.accessibility.atspi",
        "AtSpiAdaptor::applicationInterface does not implement ", {"\"GetApplicationBusAddress\"", nullptr},
        QT_VERSION_CHECK(6, 9, 0)},
}};

bool matches(const DroppedWarning& warning, const char* category, const QString& message)
{
    return std::strcmp(category, warning.category) == 0 && message.startsWith(QLatin1StringView(warning.opening))
        && std::all_of(warning.marks.begin(), warning.marks.end(),
            [&](const char* mark) { return mark == nullptr || message.contains(QLatin1StringView(mark)); });
}

bool printedByThisQt(const DroppedWarning& warning) { return QT_VERSION >= warning.printedSince; }

QtMessageHandler handlerBefore = nullptr;

void passOnAllButTheDroppedWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const DroppedWarning* warning = droppedWarningOf(type, context, message);
    if (warning == nullptr || !printedByThisQt(*warning))
        handlerBefore(type, context, message);
}

} // namespace

std::span<const DroppedWarning> droppedWarnings() { return table; }

const DroppedWarning* droppedWarningOf(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg || context.category == nullptr)
        return nullptr;
    const auto found = std::find_if(table.begin(), table.end(),
        [&](const DroppedWarning& warning) { return matches(warning, context.category, message); });
    return found == table.end() ? nullptr : &*found;
}

void dropQtWarnings()
{
    if (handlerBefore != nullptr || std::none_of(table.begin(), table.end(), printedByThisQt))
        return;
    // qInstallMessageHandler returns Qt's own handler where none was installed before.
    handlerBefore = qInstallMessageHandler(passOnAllButTheDroppedWarnings);
}

} // namespace lorven
