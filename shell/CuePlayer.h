#pragma once
// Plays the cues built into the program (Qt resources) through Qt Multimedia.

#include "shell/Cues.h"

#include <QObject>

namespace lorven {

class CuePlayer final : public QObject, public CueSink {
    Q_OBJECT
public:
    explicit CuePlayer(QObject* parent = nullptr);
    ~CuePlayer() override;

    // Starts the cue unless another one is still playing; returns at once.
    void play(Cue cue) override;

    // Loads the cues; done after the first frame so that start-up does not wait for audio.
    // play() loads them itself when called earlier.
    void preload();

    // True while any cue of this player is playing.
    bool isPlaying() const;

    // The resource URL of a cue, e.g. qrc:/cues/clear.wav.
    static QString resourceUrl(Cue cue);

private:
    struct Private;
    Private* d;
};

} // namespace lorven
