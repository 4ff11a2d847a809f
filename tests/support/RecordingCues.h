#pragma once
// The cue sink of the tests, fuzzers, probes and benchmarks: it plays nothing and keeps every cue
// started, in order.

#include "core/Cues.h"

#include <algorithm>
#include <vector>

namespace lorven::support {

class RecordingCues final : public CueSink {
public:
    void play(Cue cue) override { played.push_back(cue); }

    // How many times the cue was started.
    int count(Cue cue) const { return static_cast<int>(std::count(played.begin(), played.end(), cue)); }

    std::vector<Cue> played;
};

} // namespace lorven::support
