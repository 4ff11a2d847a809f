#pragma once
// Start-up's phases, for the start-up benchmark (bench/startup_compare.sh). When the environment
// variable LORVEN_STARTUP_TRACE_FD names an open file descriptor (3 or above), each mark writes one
// line, "NAME SECONDS CPU": the monotonic clock, and the processor time the marking thread has used, in
// seconds, to it; otherwise a mark does nothing and the program
// prints nothing. Header only and free of Qt, so that the benchmark's floor program marks its phases the
// same way.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace lorven {

// The descriptor to write the marks to, or -1: read once, at the first mark.
inline int startupTraceDescriptor()
{
    static const int descriptor = [] {
        const char* value = std::getenv("LORVEN_STARTUP_TRACE_FD");
        if (value == nullptr || *value == '\0')
            return -1;
        char* end = nullptr;
        const long number = std::strtol(value, &end, 10);
        return *end == '\0' && number > 2 && number < 65536 ? int(number) : -1;
    }();
    return descriptor;
}

// Marks the moment a phase of start-up ends; phase is a short name without spaces.
inline void startupMark(const char* phase)
{
    const int descriptor = startupTraceDescriptor();
    if (descriptor < 0)
        return;
    timespec now{};
    timespec used{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    char line[160];
    const int length = std::snprintf(line, sizeof line, "%s %lld.%09ld %lld.%09ld\n", phase,
        static_cast<long long>(now.tv_sec), now.tv_nsec, static_cast<long long>(used.tv_sec), used.tv_nsec);
    if (length > 0) {
        const ssize_t written = write(descriptor, line, std::min(static_cast<size_t>(length), sizeof line - 1));
        static_cast<void>(written); // the benchmark reads what arrives; a failed mark changes nothing
    }
}

} // namespace lorven
