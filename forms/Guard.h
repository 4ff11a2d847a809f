#pragma once
// The one place where faults are caught: every handler that Qt calls is run through guarded(),
// which reports an escaping fault in the error box and lets the event loop go on. Handlers that
// call other handlers call them directly, so a fault ends them all and is reported once.

#include "core/Faults.h"
#include "errorbox/ErrorBox.h"

#include <exception>
#include <utility>

namespace lorven {

template <typename Handler> void guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception& fault) {
        ReportFault(fault);
    } catch (const std::exception& failure) {
        ReportUnexpected(failure.what());
    } catch (...) {
        ReportUnexpected("unknown error");
    }
}

} // namespace lorven
