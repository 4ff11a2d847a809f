// The sound cues: the files beside the program, the reader that decodes them, where the program looks
// for them, and the player's rules (returns at once, a cue counts as playing for its own length and a
// little more, a cue asked for in that time is dropped and one asked for after it plays, a missing or
// damaged file stands back for the desktop's default sound, nothing is ever shown). None of this needs a
// sound server: what reaches the server is counted by the sound tests (cue_server_test.sh,
// cue_playback_test.sh) on a private PulseAudio server.

#include "cues/CuePlayer.h"
#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "cues/CueWave.h"
#include "cues/DeferredCues.h"
#include "tests/support/DataRow.h"
#include "tests/support/GuiFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using lorven::Cue;
using lorven::CuePlayer;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(lorven::Cue)

namespace {

// A WAV file put together field by field, so a row can change any one of them. Every field has an
// initializer of its own, so that a row names only what it changes (GCC 16 warns of a field left out of
// a designated initializer that has none).
struct WaveLayout {
    quint16 formatTag = 1;
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    int frames = 441;
    bool formatFirst = true;
    QByteArray extraChunk{}; // inserted before the format chunk, e.g. an odd-sized LIST
    qint64 dataSizeDelta = 0; // declared data size minus the real one
};

void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray makeWave(const WaveLayout& shape)
{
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

// A Sun AU file of 16-bit PCM: a sound file that libsndfile reads, but not one that the player plays.
QByteArray sunAudio()
{
    QByteArray file = ".snd";
    const quint32 header[] = {24, 882, 3, 44100, 1}; // data offset, data size, 16-bit PCM, rate, channels
    for (quint32 field : header) {
        char bytes[4];
        qToBigEndian(field, bytes);
        file.append(bytes, 4);
    }
    return file + QByteArray(882, '\x11');
}

QByteArray listChunkOfOddSize()
{
    QByteArray chunk = "LIST";
    appendU32(chunk, 5);
    chunk += QByteArray("INFOx") + '\0'; // five bytes and the pad byte
    return chunk;
}

QString cueFolder() { return lorven::DeferredCues::cueDirectory(QCoreApplication::applicationDirPath()); }

// The bytes as a cue file on disk, read as the player reads it.
std::optional<lorven::CueWave> readWaveBytes(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cue.wav"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    return lorven::readCueWaveFile(QFile::encodeName(path).toStdString());
}

std::chrono::microseconds sinceStart(const QElapsedTimer& clock)
{
    return std::chrono::microseconds(clock.nsecsElapsed() / 1000);
}

} // namespace

class CuePlayerTest : public QObject {
    Q_OBJECT

private slots:
    void every_cue_is_a_short_16_bit_pcm_wave_beside_the_program_data();
    void every_cue_is_a_short_16_bit_pcm_wave_beside_the_program();
    void the_wave_reader_takes_only_16_bit_pcm_data();
    void the_wave_reader_takes_only_16_bit_pcm();
    void the_player_reads_every_cue_length_from_its_file();
    void the_cue_folder_is_the_installed_one_else_the_one_beside_the_program();
    void a_cue_plays_for_its_length_and_drops_what_comes_meanwhile_data();
    void a_cue_plays_for_its_length_and_drops_what_comes_meanwhile();
    void a_missing_or_damaged_file_stands_back_for_the_default_sound();
    void play_returns_at_once_and_shows_nothing();
    void the_real_window_plays_its_cues_through_the_player();
    void a_player_destroyed_while_it_works_goes_quietly();
};

void CuePlayerTest::every_cue_is_a_short_16_bit_pcm_wave_beside_the_program_data()
{
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<QString>("file");
    dataRow("Zoomout", Cue::Zoomout, "Zoomout.wav");
    dataRow("clear", Cue::Clear, "clear.wav");
    dataRow("complete", Cue::Complete, "complete.wav");
}

// Read here field by field, independently of the player's own reader, where the program finds it.
void CuePlayerTest::every_cue_is_a_short_16_bit_pcm_wave_beside_the_program()
{
    QFETCH(Cue, cue);
    QFETCH(QString, file);
    QCOMPARE(QString::fromLatin1(CuePlayer::fileName(cue)), file);

    QFile resource(QDir(cueFolder()).filePath(file));
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(resource.fileName() + " is not there"));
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
    const auto sample
        = [&](qsizetype frame) { return qFromLittleEndian<qint16>(bytes.constData() + data + 8 + frame * blockAlign); };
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

void CuePlayerTest::the_wave_reader_takes_only_16_bit_pcm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");

    const WaveLayout mono;
    const WaveLayout stereo{.channels = 2, .rate = 48000, .frames = 480};
    const WaveLayout afterOddChunk{.extraChunk = listChunkOfOddSize()};
    const WaveLayout float32{.formatTag = 3, .bits = 32};
    const WaveLayout int32{.bits = 32};
    const WaveLayout int24{.bits = 24};
    const WaveLayout int8{.bits = 8};
    const WaveLayout extensible{.formatTag = 0xFFFE};
    const WaveLayout threeChannels{.channels = 3};
    const WaveLayout noFrames{.frames = 0};
    const WaveLayout dataFirst{.formatFirst = false};
    const WaveLayout cutShort{.dataSizeDelta = 10};
    const WaveLayout halfFrame{.channels = 2, .dataSizeDelta = -2}; // the declared size ends inside the last frame

    dataRow("16-bit mono 44.1 kHz", makeWave(mono), true, 1, 44100, 441);
    dataRow("16-bit stereo 48 kHz", makeWave(stereo), true, 2, 48000, 480);
    dataRow("after a chunk of odd size", makeWave(afterOddChunk), true, 1, 44100, 441);
    dataRow("declared size ends inside a frame", makeWave(halfFrame), true, 2, 44100, 440);
    dataRow("32-bit float", makeWave(float32), false, 0, 0, 0);
    dataRow("32-bit integer", makeWave(int32), false, 0, 0, 0);
    dataRow("24-bit integer", makeWave(int24), false, 0, 0, 0);
    dataRow("8-bit", makeWave(int8), false, 0, 0, 0);
    dataRow("extensible format", makeWave(extensible), false, 0, 0, 0);
    dataRow("three channels", makeWave(threeChannels), false, 0, 0, 0);
    dataRow("no samples", makeWave(noFrames), false, 0, 0, 0);
    dataRow("samples before the format", makeWave(dataFirst), false, 0, 0, 0);
    dataRow("data cut short", makeWave(cutShort), false, 0, 0, 0);
    dataRow("header only", makeWave(mono).left(20), false, 0, 0, 0);
    dataRow("not RIFF", QByteArray("ID3\x04 not a wave at all, just bytes"), false, 0, 0, 0);
    dataRow("Sun AU", sunAudio(), false, 0, 0, 0);
    dataRow("empty", QByteArray(), false, 0, 0, 0);
}

void CuePlayerTest::the_wave_reader_takes_only_16_bit_pcm()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, frames);

    const std::optional<lorven::CueWave> wave = readWaveBytes(file);
    QCOMPARE(wave.has_value(), taken);
    if (!taken) {
        return;
    }
    QCOMPARE(wave->channels, channels);
    QCOMPARE(wave->rate, rate);
    QCOMPARE(wave->frames, std::uint64_t(frames));
    QCOMPARE(wave->duration().count(), qint64(frames) * 1000000 / rate);
}

void CuePlayerTest::the_player_reads_every_cue_length_from_its_file()
{
    CuePlayer player(cueFolder().toStdString());
    for (Cue cue : {Cue::Zoomout, Cue::Clear, Cue::Complete}) {
        QFile file(QDir(cueFolder()).filePath(QString::fromLatin1(CuePlayer::fileName(cue))));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto wave = readWaveBytes(file.readAll());
        QVERIFY2(wave.has_value(), CuePlayer::fileName(cue));
        QVERIFY(player.hasFile(cue));
        QCOMPARE(player.lengthOf(cue).count(), wave->duration().count());
        QVERIFY2(player.lengthOf(cue) > 100ms && player.lengthOf(cue) < 600ms, CuePlayer::fileName(cue));
    }
    // The lengths the rule is built around: the clear cue is short enough to play every 0.3 s, the
    // evaluation cue long enough that five in half a second play once or twice.
    QCOMPARE(player.lengthOf(Cue::Clear), 160000us);
    QCOMPARE(player.lengthOf(Cue::Complete), 500000us);
    QCOMPARE(player.lengthOf(Cue::Zoomout), 300000us);
}

void CuePlayerTest::the_cue_folder_is_the_installed_one_else_the_one_beside_the_program()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir top(root.path());
    QVERIFY(top.mkpath("bin/cues"));
    // Only the folder beside the program: the build tree.
    QCOMPARE(QDir::cleanPath(lorven::DeferredCues::cueDirectory(top.filePath("bin"))), top.filePath("bin/cues"));
    // Installed: share/lorven/cues beside the bin folder comes first.
    QVERIFY(top.mkpath("share/lorven/cues"));
    QCOMPARE(
        QDir::cleanPath(lorven::DeferredCues::cueDirectory(top.filePath("bin"))), top.filePath("share/lorven/cues"));
    // Neither: the installed place, where every cue is then missing (the default sound plays).
    QTemporaryDir empty;
    QCOMPARE(QDir::cleanPath(lorven::DeferredCues::cueDirectory(QDir(empty.path()).filePath("bin"))),
        QDir(empty.path()).filePath("share/lorven/cues"));
}

void CuePlayerTest::a_cue_plays_for_its_length_and_drops_what_comes_meanwhile_data()
{
    QTest::addColumn<Cue>("first");
    QTest::addColumn<Cue>("second");
    dataRow("complete over clear", Cue::Clear, Cue::Complete);
    dataRow("Zoomout over complete", Cue::Complete, Cue::Zoomout);
    dataRow("clear over clear", Cue::Clear, Cue::Clear);
    dataRow("clear over Zoomout", Cue::Zoomout, Cue::Clear);
}

// The rule by the clock alone, with or without a sound server. Every check is made only where the
// times measured around the calls decide it, so that a test thread held up by a loaded machine cannot
// turn it.
void CuePlayerTest::a_cue_plays_for_its_length_and_drops_what_comes_meanwhile()
{
    QFETCH(Cue, first);
    QFETCH(Cue, second);
    CuePlayer player(cueFolder().toStdString());
    const auto length = player.lengthOf(first);
    QVERIFY(!player.isPlaying());

    QElapsedTimer clock;
    clock.start();
    player.play(first); // asked for at some moment in [0, afterFirst]
    const auto afterFirst = sinceStart(clock);
    const bool playingAfterFirst = player.isPlaying();
    player.play(second);
    const auto afterSecond = sinceStart(clock);
    const CuePlayer::Counts early = player.counts();
    QCOMPARE(early.asked, 2u);
    if (afterSecond < length) {
        QVERIFY2(playingAfterFirst, "the cue did not count as playing at once");
        QCOMPARE(early.dropped, 1u); // asked for while the first played
    }

    // Still playing for its whole length; over once its length and the tail have passed.
    while (sinceStart(clock) < length) {
        const bool playing = player.isPlaying();
        if (sinceStart(clock) < length) {
            QVERIFY2(playing, "the cue stopped counting as playing before its length was over");
        }
        std::this_thread::sleep_for(10ms);
    }
    while (sinceStart(clock) < afterFirst + length + 100ms) {
        std::this_thread::sleep_for(10ms);
    }
    QVERIFY2(!player.isPlaying(), "the cue counts as playing for more than 0.1 s beyond its length");
    player.play(second);
    const CuePlayer::Counts later = player.counts();
    QCOMPARE(later.asked, 3u);
    QCOMPARE(later.dropped, early.dropped); // asked for after the first: it plays
    QVERIFY(player.isPlaying());
}

void CuePlayerTest::a_missing_or_damaged_file_stands_back_for_the_default_sound()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir cues(folder.path());
    // Zoomout.wav is missing; clear.wav is an MP3 named .wav; complete.wav is whole.
    QFile damaged(cues.filePath("clear.wav"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("ID3\x04 not a wave at all");
    damaged.close();
    QVERIFY(QFile::copy(QDir(cueFolder()).filePath("complete.wav"), cues.filePath("complete.wav")));

    CuePlayer player(folder.path().toStdString());
    QVERIFY(!player.hasFile(Cue::Zoomout));
    QVERIFY(!player.hasFile(Cue::Clear));
    QVERIFY(player.hasFile(Cue::Complete));
    QCOMPARE(player.lengthOf(Cue::Zoomout), std::chrono::microseconds(CuePlayer::defaultSoundLength));
    QCOMPARE(player.lengthOf(Cue::Clear), std::chrono::microseconds(CuePlayer::defaultSoundLength));
    QCOMPARE(player.lengthOf(Cue::Complete), 500000us);

    // The default sound counts as playing like a cue.
    QElapsedTimer clock;
    clock.start();
    player.play(Cue::Zoomout);
    player.play(Cue::Complete);
    if (sinceStart(clock) < CuePlayer::defaultSoundLength) {
        QCOMPARE(player.counts().dropped, 1u);
    }
    QVERIFY(player.waitIdle(10s));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// play() only notes the request: it neither waits for the server nor shows anything.
void CuePlayerTest::play_returns_at_once_and_shows_nothing()
{
    CuePlayer player(cueFolder().toStdString());
    for (Cue cue : {Cue::Zoomout, Cue::Clear, Cue::Complete}) {
        QVERIFY_THROWS_NO_EXCEPTION(player.play(cue));
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    }
    QCOMPARE(player.counts().asked, 3u);
    QCOMPARE(player.counts().dropped, 0u);
    QVERIFY(player.waitIdle(10s));
    const CuePlayer::Counts counts = player.counts();
    QCOMPARE(counts.started + counts.skipped, 3u); // each played, or skipped without a server
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The main window's Esc asks its cue of the player that the program loads after its first frame.
void CuePlayerTest::the_real_window_plays_its_cues_through_the_player()
{
    auto project = std::make_unique<lorven::Project1>();
    QTRY_VERIFY_WITH_TIMEOUT(project->cues().isOpen(), 10000);
    auto* player = dynamic_cast<CuePlayer*>(project->cues().player());
    QVERIFY(player != nullptr);
    QVERIFY(player->hasFile(Cue::Clear));
    QVERIFY(player->hasFile(Cue::Complete));
    QVERIFY(player->hasFile(Cue::Zoomout));
    QCOMPARE(player->counts().asked, 0u);
    QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), Qt::Key_Escape);
    QCOMPARE(player->counts().asked, 1u);
    QVERIFY(player->waitIdle(10s));
}

void CuePlayerTest::a_player_destroyed_while_it_works_goes_quietly()
{
    for (int round = 0; round < 5; ++round) {
        auto player = std::make_unique<CuePlayer>(cueFolder().toStdString());
        player->play(Cue::Complete);
        player.reset(); // while it connects, or plays
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(CuePlayerTest)
#include "CuePlayerTest.moc"
