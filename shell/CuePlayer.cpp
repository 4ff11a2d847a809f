// The cues are WAV files built into the program as Qt resources (qrc:/cues/...), so they cannot go
// missing. Each has its own QSoundEffect, created and loaded only when first needed: preload() loads all
// three once the first window is on the screen, and play() loads the one it needs if it comes earlier.
// Loading runs in Qt's sample loader thread; the effect reports Ready or Error later, in the event loop.
//
// Like the system call the commands were written for (asynchronous, "no stop"), a cue never cuts off
// another one: while one is playing, or waiting for its file to load, a new request is dropped. A cue
// whose file cannot be decoded falls back to the desktop's default beep. No outcome is ever reported:
// without an audio server the effects only log a line and stay silent.

#include "shell/CuePlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <optional>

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

} // namespace

struct CuePlayer::Private {
    CuePlayer* owner;
    std::array<QSoundEffect*, cueFiles.size()> effects{}; // null until first needed
    std::optional<Cue> waiting;                            // started while its file was still loading

    explicit Private(CuePlayer* player) : owner(player) {}

    bool anyEffectPlaying() const {
        for (const QSoundEffect* effect : effects) {
            if (effect != nullptr && effect->isPlaying()) {
                return true;
            }
        }
        return false;
    }

    QSoundEffect* effectFor(Cue cue) {
        QSoundEffect*& effect = effects[indexOf(cue)];
        if (effect == nullptr) {
            effect = new QSoundEffect(owner);
            effect->setObjectName(QStringLiteral("cue_") + QString::fromLatin1(cueFiles[indexOf(cue)].second));
            QObject::connect(effect, &QSoundEffect::statusChanged, owner, [this, cue] { loadFinished(cue); });
            effect->setSource(QUrl(CuePlayer::resourceUrl(cue)));
        }
        return effect;
    }

    // Starts an effect whose loading has ended, or stands in the default beep for one that failed.
    static void start(QSoundEffect* effect) {
        if (effect->status() == QSoundEffect::Ready) {
            effect->play();
        } else {
            QApplication::beep();
        }
    }

    void loadFinished(Cue cue) {
        QSoundEffect* effect = effects[indexOf(cue)];
        const QSoundEffect::Status status = effect->status();
        if (waiting != cue || (status != QSoundEffect::Ready && status != QSoundEffect::Error)) {
            return;
        }
        waiting.reset();
        if (!anyEffectPlaying()) {
            start(effect);
        }
    }
};

CuePlayer::CuePlayer(QObject* parent) : QObject(parent), d(new Private(this)) {}

CuePlayer::~CuePlayer() {
    delete d; // the effects are children of this object and go with it
}

void CuePlayer::play(Cue cue) {
    if (isPlaying()) {
        return;
    }
    QSoundEffect* effect = d->effectFor(cue);
    switch (effect->status()) {
    case QSoundEffect::Ready:
    case QSoundEffect::Error:
        Private::start(effect);
        break;
    case QSoundEffect::Null:
    case QSoundEffect::Loading:
        d->waiting = cue; // loadFinished() starts it
        break;
    }
}

void CuePlayer::preload() {
    for (const auto& [cue, file] : cueFiles) {
        d->effectFor(cue);
    }
}

bool CuePlayer::isPlaying() const {
    return d->waiting.has_value() || d->anyEffectPlaying();
}

QString CuePlayer::resourceUrl(Cue cue) {
    return QStringLiteral("qrc:/cues/") + QString::fromLatin1(cueFiles[indexOf(cue)].second);
}

} // namespace lorven
