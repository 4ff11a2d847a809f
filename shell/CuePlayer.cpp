// The cues are WAV files built into the program as Qt resources (qrc:/cues/...), so they cannot go
// missing. A cue is read once, the first time it is needed: preload() reads all three, and opens the
// connection to the audio server, once the first window is on the screen; play() reads the one it needs
// if it comes earlier. Reading a cue is decoding a few kilobytes from memory, so it is done on the spot.
//
// A cue plays through its own QAudioSink, which streams it to the audio server from the event loop.
// QSoundEffect is not used: on PulseAudio it stops its stream as soon as the last samples are handed to
// the server, which drops the last ~140 ms the server still holds (most of a short cue). Here the sink is
// kept until the server reports those samples played.
//
// Like the system call the commands were written for (asynchronous, "no stop"), a cue never cuts off
// another one: while one is playing, a new request is dropped. A cue that cannot be decoded falls back
// to the desktop's default beep. Nothing is ever reported: with no audio server, or no output device, the
// cue stays silent and the player is at once free for the next one.

#include "shell/CuePlayer.h"

#include "shell/CueWave.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lorven {

namespace {

constexpr std::array cueFiles{
    std::pair{Cue::Zoomout, "Zoomout.wav"},
    std::pair{Cue::Clear, "clear.wav"},
    std::pair{Cue::Complete, "complete.wav"},
};

std::size_t indexOf(Cue cue) {
    for (std::size_t i = 0; i < cueFiles.size(); ++i) {
        if (cueFiles[i].first == cue) {
            return i;
        }
    }
    return 0; // unreachable for a valid Cue
}

QString fileName(Cue cue) {
    return QString::fromLatin1(cueFiles[indexOf(cue)].second);
}

// After the sink has handed out the last samples, how often to ask how far the server has played them.
constexpr int tailPollMs = 15;
// How long, beyond the cue's own length, the server may take to play the tail before the player gives up
// waiting (a stalled or vanished server).
constexpr qint64 tailGraceMs = 300;
// A cue that still has not finished this long after its own length has stalled; the player lets it go.
constexpr qint64 stallGraceMs = 2000;

} // namespace

struct CuePlayer::Private {
    struct Loaded {
        bool read = false;
        std::optional<CueSound> sound; // empty when the file cannot be decoded
    };

    CuePlayer* owner;
    std::array<Loaded, cueFiles.size()> cues;
    QAudioSink* sink = nullptr; // the cue now playing, if any
    qint64 playingUs = 0;       // its length
    QDeadlineTimer tailDeadline;
    QTimer tailWatch;
    QTimer stallWatch;

    explicit Private(CuePlayer* player) : owner(player) {
        tailWatch.setInterval(tailPollMs);
        QObject::connect(&tailWatch, &QTimer::timeout, owner, [this] { checkTail(); });
        stallWatch.setSingleShot(true);
        QObject::connect(&stallWatch, &QTimer::timeout, owner, [this] { finish(); });
    }

    const Loaded& load(Cue cue) {
        Loaded& loaded = cues[indexOf(cue)];
        if (!loaded.read) {
            loaded.read = true;
            QFile file(QStringLiteral(":/cues/") + fileName(cue));
            if (file.open(QIODevice::ReadOnly)) {
                loaded.sound = readPcmWave(file.readAll());
            }
        }
        return loaded;
    }

    void start(Cue cue, const CueSound& sound, const QAudioDevice& device) {
        auto* started = new QAudioSink(device, sound.format, owner);
        started->setObjectName(QStringLiteral("cue_") + fileName(cue));
        auto* source = new QBuffer(started);
        source->setData(sound.samples);
        source->open(QIODevice::ReadOnly);
        QObject::connect(started, &QAudioSink::stateChanged, owner, [this, started](QAudio::State state) {
            if (started == sink) {
                stateChanged(state);
            }
        });
        started->start(source);
        if (started->state() == QAudio::StoppedState) {
            delete started; // the server refused the stream: the cue stays silent
            return;
        }
        sink = started;
        playingUs = sound.durationUs();
        stallWatch.start(static_cast<int>(playingUs / 1000 + stallGraceMs));
    }

    void stateChanged(QAudio::State state) {
        const QBuffer* source = sink->findChild<QBuffer*>();
        if (state == QAudio::StoppedState) {
            finish();
        } else if (state == QAudio::IdleState && source != nullptr && source->atEnd() &&
                   !tailWatch.isActive()) {
            // Every sample is with the server now; it still has to play the ones it holds.
            const qint64 leftMs = std::max<qint64>(0, (playingUs - sink->processedUSecs()) / 1000);
            tailDeadline.setRemainingTime(leftMs + tailGraceMs);
            tailWatch.start();
        }
    }

    void checkTail() {
        if (sink == nullptr || sink->processedUSecs() >= playingUs || tailDeadline.hasExpired()) {
            finish();
        }
    }

    void finish() {
        tailWatch.stop();
        stallWatch.stop();
        QAudioSink* done = std::exchange(sink, nullptr);
        if (done != nullptr) {
            done->stop();
            done->deleteLater();
        }
    }
};

CuePlayer::CuePlayer(QObject* parent) : QObject(parent), d(new Private(this)) {}

CuePlayer::~CuePlayer() {
    if (d->sink != nullptr) {
        QObject::disconnect(d->sink, nullptr, this, nullptr);
        d->sink->stop();
        delete d->sink;
    }
    delete d;
}

void CuePlayer::play(Cue cue) {
    if (isPlaying()) {
        return; // never cut off the cue that is playing
    }
    const Private::Loaded& loaded = d->load(cue);
    if (!loaded.sound) {
        QApplication::beep();
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return; // no audio output: nothing to play on, nothing to report
    }
    d->start(cue, *loaded.sound, device);
}

void CuePlayer::preload() {
    for (const auto& [cue, file] : cueFiles) {
        d->load(cue);
    }
    QMediaDevices::defaultAudioOutput(); // connects to the audio server now rather than on the first cue
}

bool CuePlayer::isPlaying() const {
    return d->sink != nullptr;
}

QString CuePlayer::resourceUrl(Cue cue) {
    return QStringLiteral("qrc:/cues/") + fileName(cue);
}

} // namespace lorven
