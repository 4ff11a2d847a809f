#pragma once
// Reads the program's cue files: RIFF/WAVE with 16-bit integer PCM, mono or stereo.

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

namespace lorven {

// A cue's samples, ready for an audio sink.
struct CueSound {
    QAudioFormat format;
    QByteArray samples; // interleaved little-endian 16-bit frames

    // How long the samples play, in microseconds.
    qint64 durationUs() const;
};

// The samples of a WAV file of 16-bit integer PCM with one or two channels, or nothing when the file
// is anything else (another sample format, damaged, cut short, no samples).
std::optional<CueSound> readPcmWave(const QByteArray& file);

} // namespace lorven
