#include "shell/TextInputLeaveWarning.h"

#include <QLatin1StringView>
#include <QMessageLogContext>
#include <QString>

#include <cstring>

namespace lorven {

// Workaround of a Qt fault: a warning about nothing, printed whenever a window closes.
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
// Tests: text_input_leave_warning_test (which messages are passed on); compositor_test_mutter's check
// that the program printed nothing, on Qt 6.8 with mutter 48.
// Needed on Qt 6.8: yes; installed for Qt 6.7 and later only. It can go once Qt takes a leave event
// for a destroyed surface as the focused surface's leave.
// Needed on Qt 6.11: not shown. Measured 2026-12-18, Qt 6.11.2 (Debian testing) on mutter 50.5 and sway
// 1.12 headless: without it nothing was printed in one run of compositor_test_mutter's cases (some 50
// windows closed) and 7 of compositor_test_wayland. Kept for Qt 6.7 and later all the same: whether Qt or
// mutter changed is not known (mutter 50 was not run with Qt 6.8, nor mutter 48 with Qt 6.11).
//
// How: a message handler in front of the one installed before (Qt's own, or a test's) that drops that
// one warning and passes every other message on unchanged. QT_LOGGING_RULES still decides which
// messages are made at all.

bool isTextInputLeaveWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return type == QtWarningMsg && context.category != nullptr
        && std::strcmp(context.category, "qt.qpa.wayland.textinput") == 0
        && message.contains(QLatin1StringView("zwp_text_input_v3_leave"))
        && message.contains(QLatin1StringView("Got leave event for surface 0x0 "));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
namespace {

QtMessageHandler handlerBefore = nullptr;

void passOnAllButTheLeaveWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isTextInputLeaveWarning(type, context, message))
        handlerBefore(type, context, message);
}

} // namespace
#endif

void quietTextInputLeaveWarning()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // qInstallMessageHandler returns Qt's own handler where none was installed before.
    if (handlerBefore == nullptr)
        handlerBefore = qInstallMessageHandler(passOnAllButTheLeaveWarning);
#endif
}

} // namespace lorven
