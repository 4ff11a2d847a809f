// The sound cues: the files built into the program, the reader that decodes them, and the player's
// rules (returns at once, never cuts a cue off, drops a cue asked for while one plays, stays quiet and
// free when there is nothing to play on). Tests that need a sound output skip without one; the audio
// test (cue_playback_test.sh) runs this test again against a private PulseAudio server.

#include "shell/CuePlayer.h"
#include "shell/CueWave.h"

#include <QApplication>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <memory>

using lorven::Cue;
using lorven::CuePlayer;

Q_DECLARE_METATYPE(lorven::Cue)

namespace {

// A WAV file put together field by field, so a row can change any one of them.
struct WaveSpec {
    quint16 formatTag = 1;
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    int frames = 441;
    bool formatFirst = true;
    QByteArray extraChunk;         // inserted before the format chunk, e.g. an odd-sized LIST
    qint64 dataSizeDelta = 0;      // declared data size minus the real one
};

void appendU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray makeWave(const WaveSpec& shape) {
    const quint16 blockAlign = static_cast<quint16>(shape.channels * shape.bits / 8);
    QByteArray format = "fmt ";
    appendU32(format, 16);
    appendU16(format, shape.formatTag);
    appendU16(format, shape.channels);
    appendU32(format, shape.rate);
    appendU32(format, shape.rate * blockAlign);
    appendU16(format, blockAlign);
    appendU16(format, shape.bits);

    QByteArray samples(shape.frames * blockAlign, '\0');
    for (qsizetype i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<char>(i * 7);
    }
    QByteArray data = "data";
    appendU32(data, static_cast<quint32>(samples.size() + shape.dataSizeDelta));
    data += samples;

    QByteArray body = "WAVE" + shape.extraChunk + (shape.formatFirst ? format + data : data + format);
    QByteArray file = "RIFF";
    appendU32(file, static_cast<quint32>(body.size()));
    return file + body;
}

QByteArray listChunkOfOddSize() {
    QByteArray chunk = "LIST";
    appendU32(chunk, 5);
    chunk += QByteArray("INFOx") + '\0'; // five bytes and the pad byte
    return chunk;
}

bool haveSoundOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

QStringList sinksOf(const CuePlayer& player) {
    QStringList names;
    for (const QAudioSink* sink : player.findChildren<QAudioSink*>()) {
        names << sink->objectName();
    }
    return names;
}

} // namespace

class CuePlayerTest : public QObject {
    Q_OBJECT

private slots:
    void every_cue_is_a_short_16_bit_pcm_wave_built_in_data();
    void every_cue_is_a_short_16_bit_pcm_wave_built_in();
    void the_wave_reader_takes_only_16_bit_pcm_data();
    void the_wave_reader_takes_only_16_bit_pcm();
    void every_cue_decodes_for_playing();
    void play_returns_at_once_and_shows_nothing_data();
    void play_returns_at_once_and_shows_nothing();
    void without_an_audio_output_a_cue_leaves_the_player_free();
    void a_cue_asked_for_while_another_plays_is_dropped_data();
    void a_cue_asked_for_while_another_plays_is_dropped();
    void a_player_destroyed_while_a_cue_plays_goes_quietly();
};

void CuePlayerTest::every_cue_is_a_short_16_bit_pcm_wave_built_in_data() {
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<QString>("file");
    QTest::newRow("Zoomout") << Cue::Zoomout << "Zoomout.wav";
    QTest::newRow("clear") << Cue::Clear << "clear.wav";
    QTest::newRow("complete") << Cue::Complete << "complete.wav";
}

// Read here field by field, independently of the player's own reader.
void CuePlayerTest::every_cue_is_a_short_16_bit_pcm_wave_built_in() {
    QFETCH(Cue, cue);
    QFETCH(QString, file);
    QCOMPARE(CuePlayer::resourceUrl(cue), "qrc:/cues/" + file);

    QFile resource(":/cues/" + file);
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(resource.fileName() + " is not built in"));
    const QByteArray bytes = resource.readAll();
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));

    const qsizetype fmt = bytes.indexOf("fmt ");
    const qsizetype data = bytes.indexOf("data");
    QVERIFY(fmt >= 12 && data > fmt);
    const auto u16 = [&bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&bytes](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const quint16 tag = u16(fmt + 8);
    const quint16 channels = u16(fmt + 10);
    const quint32 rate = u32(fmt + 12);
    const quint16 blockAlign = u16(fmt + 20);
    const quint16 bits = u16(fmt + 22);
    QCOMPARE(tag, quint16(1)); // integer PCM
    QCOMPARE(bits, quint16(16));
    QVERIFY2(channels == 1 || channels == 2, qPrintable(QString::number(channels)));
    QVERIFY2(rate == 44100 || rate == 48000, qPrintable(QString::number(rate)));
    QCOMPARE(blockAlign, quint16(channels * 2));
    QCOMPARE(u32(fmt + 16), rate * blockAlign);

    const quint32 dataSize = u32(data + 4);
    QCOMPARE(qsizetype(data + 8 + dataSize), bytes.size());
    const double seconds = double(dataSize) / blockAlign / rate;
    QVERIFY2(seconds >= 0.1 && seconds <= 0.6, qPrintable(QString::number(seconds)));

    // Audible, and fading in and out so that neither end clicks.
    const auto sample = [&](qsizetype frame) {
        return qFromLittleEndian<qint16>(bytes.constData() + data + 8 + frame * blockAlign);
    };
    const qsizetype frames = dataSize / blockAlign;
    int peak = 0;
    for (qsizetype i = 0; i < frames; ++i) {
        peak = std::max(peak, std::abs(int(sample(i))));
    }
    QVERIFY2(peak > 32767 / 10, qPrintable(QString::number(peak)));
    QVERIFY2(peak < 32767, "the cue clips");
    QVERIFY(std::abs(sample(0)) < 100);
    QVERIFY(std::abs(sample(frames - 1)) < 100);
}

void CuePlayerTest::the_wave_reader_takes_only_16_bit_pcm_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");

    const WaveSpec mono;
    WaveSpec stereo;
    stereo.channels = 2;
    stereo.rate = 48000;
    stereo.frames = 480;
    WaveSpec afterOddChunk;
    afterOddChunk.extraChunk = listChunkOfOddSize();
    WaveSpec float32;
    float32.formatTag = 3;
    float32.bits = 32;
    WaveSpec int32;
    int32.bits = 32;
    WaveSpec int24;
    int24.bits = 24;
    WaveSpec int8;
    int8.bits = 8;
    WaveSpec extensible;
    extensible.formatTag = 0xFFFE;
    WaveSpec threeChannels;
    threeChannels.channels = 3;
    WaveSpec noFrames;
    noFrames.frames = 0;
    WaveSpec dataFirst;
    dataFirst.formatFirst = false;
    WaveSpec cutShort;
    cutShort.dataSizeDelta = 10;
    WaveSpec halfFrame;
    halfFrame.channels = 2;
    halfFrame.dataSizeDelta = -2; // the declared size ends inside the last frame

    QTest::newRow("16-bit mono 44.1 kHz") << makeWave(mono) << true << 1 << 44100 << 441;
    QTest::newRow("16-bit stereo 48 kHz") << makeWave(stereo) << true << 2 << 48000 << 480;
    QTest::newRow("after a chunk of odd size") << makeWave(afterOddChunk) << true << 1 << 44100 << 441;
    QTest::newRow("declared size ends inside a frame") << makeWave(halfFrame) << true << 2 << 44100 << 440;
    QTest::newRow("32-bit float") << makeWave(float32) << false << 0 << 0 << 0;
    QTest::newRow("32-bit integer") << makeWave(int32) << false << 0 << 0 << 0;
    QTest::newRow("24-bit integer") << makeWave(int24) << false << 0 << 0 << 0;
    QTest::newRow("8-bit") << makeWave(int8) << false << 0 << 0 << 0;
    QTest::newRow("extensible format") << makeWave(extensible) << false << 0 << 0 << 0;
    QTest::newRow("three channels") << makeWave(threeChannels) << false << 0 << 0 << 0;
    QTest::newRow("no samples") << makeWave(noFrames) << false << 0 << 0 << 0;
    QTest::newRow("samples before the format") << makeWave(dataFirst) << false << 0 << 0 << 0;
    QTest::newRow("data cut short") << makeWave(cutShort) << false << 0 << 0 << 0;
    QTest::newRow("header only") << makeWave(mono).left(20) << false << 0 << 0 << 0;
    QTest::newRow("not RIFF") << QByteArray("ID3\x04 not a wave at all, just bytes") << false << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
}

void CuePlayerTest::the_wave_reader_takes_only_16_bit_pcm() {
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, frames);

    const std::optional<lorven::CueSound> sound = lorven::readPcmWave(file);
    QCOMPARE(sound.has_value(), taken);
    if (!taken) {
        return;
    }
    QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(sound->format.sampleRate(), rate);
    QCOMPARE(sound->samples.size(), qsizetype(frames) * channels * 2);
    QCOMPARE(sound->durationUs(), qint64(frames) * 1000000 / rate);
}

void CuePlayerTest::every_cue_decodes_for_playing() {
    for (const char* file : {":/cues/Zoomout.wav", ":/cues/clear.wav", ":/cues/complete.wav"}) {
        QFile resource(QString::fromLatin1(file));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const auto sound = lorven::readPcmWave(resource.readAll());
        QVERIFY2(sound.has_value(), file);
        QVERIFY2(sound->durationUs() > 100000 && sound->durationUs() < 600000, file);
    }
}

void CuePlayerTest::play_returns_at_once_and_shows_nothing_data() {
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<bool>("preloaded");
    QTest::newRow("Zoomout on demand") << Cue::Zoomout << false;
    QTest::newRow("clear on demand") << Cue::Clear << false;
    QTest::newRow("complete on demand") << Cue::Complete << false;
    QTest::newRow("Zoomout preloaded") << Cue::Zoomout << true;
    QTest::newRow("complete preloaded") << Cue::Complete << true;
}

// With or without a sound output: play() neither throws nor opens a window of any kind, and it does
// not wait for the cue: where the cue plays, it is still playing when play() has returned.
void CuePlayerTest::play_returns_at_once_and_shows_nothing() {
    QFETCH(Cue, cue);
    QFETCH(bool, preloaded);
    CuePlayer player;
    if (preloaded) {
        QVERIFY_THROWS_NO_EXCEPTION(player.preload());
        QVERIFY(!player.isPlaying());
    }
    QVERIFY_THROWS_NO_EXCEPTION(player.play(cue));
    if (haveSoundOutput()) {
        QVERIFY2(player.isPlaying(), "play() returned only once the cue was over, or it never started");
    }
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
}

// Without an output nothing can play; the player must not be left waiting for a cue that never ends,
// which would silence every later cue once an output appears.
void CuePlayerTest::without_an_audio_output_a_cue_leaves_the_player_free() {
    if (haveSoundOutput()) {
        QSKIP("this machine has a sound output");
    }
    CuePlayer player;
    player.preload();
    for (Cue cue : {Cue::Zoomout, Cue::Clear, Cue::Complete, Cue::Zoomout}) {
        QVERIFY_THROWS_NO_EXCEPTION(player.play(cue));
        QVERIFY(!player.isPlaying());
        QVERIFY(sinksOf(player).isEmpty());
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void CuePlayerTest::a_cue_asked_for_while_another_plays_is_dropped_data() {
    QTest::addColumn<Cue>("first");
    QTest::addColumn<Cue>("second");
    QTest::addColumn<bool>("preloaded");
    QTest::newRow("complete over Zoomout, preloaded") << Cue::Zoomout << Cue::Complete << true;
    QTest::newRow("Zoomout over complete, on demand") << Cue::Complete << Cue::Zoomout << false;
    QTest::newRow("clear over clear, on demand") << Cue::Clear << Cue::Clear << false;
}

// The playing cue is the only one with a sink until it ends; then the next cue plays.
void CuePlayerTest::a_cue_asked_for_while_another_plays_is_dropped() {
    if (!haveSoundOutput()) {
        QSKIP("no sound output here: the audio test runs this with a private PulseAudio server");
    }
    QFETCH(Cue, first);
    QFETCH(Cue, second);
    QFETCH(bool, preloaded);
    const QString firstSink = "cue_" + CuePlayer::resourceUrl(first).section('/', -1);
    const QString secondSink = "cue_" + CuePlayer::resourceUrl(second).section('/', -1);

    CuePlayer player;
    if (preloaded) {
        player.preload();
    }
    player.play(first);
    if (!player.isPlaying()) {
        QSKIP("the sound server refused the stream");
    }
    QCOMPARE(sinksOf(player), QStringList{firstSink});
    QTest::qWait(30);
    QVERIFY(player.isPlaying());
    player.play(second);
    QVERIFY(player.isPlaying());
    QCOMPARE(sinksOf(player), QStringList{firstSink});

    // Until the first cue is over, nothing else starts.
    while (player.isPlaying()) {
        QCOMPARE(sinksOf(player), QStringList{firstSink});
        QTest::qWait(10);
    }
    QTRY_VERIFY(sinksOf(player).isEmpty()); // the finished sink is gone

    player.play(second);
    QVERIFY(player.isPlaying());
    QCOMPARE(sinksOf(player), QStringList{secondSink});
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
}

void CuePlayerTest::a_player_destroyed_while_a_cue_plays_goes_quietly() {
    if (!haveSoundOutput()) {
        QSKIP("no sound output here: the audio test runs this with a private PulseAudio server");
    }
    auto player = std::make_unique<CuePlayer>();
    player->play(Cue::Complete);
    QVERIFY(player->isPlaying());
    QTest::qWait(50);
    player.reset();
    QTest::qWait(200); // late signals of the stream would reach a destroyed player here
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(CuePlayerTest)
#include "CuePlayerTest.moc"
