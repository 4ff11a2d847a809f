#include "shell/CueWave.h"

#include <QtEndian>

namespace lorven {

namespace {

constexpr quint16 pcmFormatTag = 1;

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

qint64 CueSound::durationUs() const {
    return format.durationForBytes(static_cast<qint32>(samples.size()));
}

std::optional<CueSound> readPcmWave(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = u32At(file, at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body) {
            return std::nullopt; // a chunk runs past the end of the file
        }
        if (id == "fmt ") {
            if (size < 16) {
                return std::nullopt;
            }
            const quint16 tag = u16At(file, body);
            const quint16 channels = u16At(file, body + 2);
            const quint32 rate = u32At(file, body + 4);
            const quint16 blockAlign = u16At(file, body + 12);
            const quint16 bits = u16At(file, body + 14);
            if (tag != pcmFormatTag || bits != 16 || (channels != 1 && channels != 2) || rate < 8000 ||
                rate > 192000 || blockAlign != channels * 2) {
                return std::nullopt;
            }
            QAudioFormat pcm;
            pcm.setSampleRate(static_cast<int>(rate));
            pcm.setChannelCount(channels);
            pcm.setSampleFormat(QAudioFormat::Int16);
            format = pcm;
        } else if (id == "data") {
            if (!format) {
                return std::nullopt; // the format must come before the samples
            }
            const qsizetype whole = size - size % format->bytesPerFrame();
            if (whole == 0) {
                return std::nullopt;
            }
            return CueSound{*format, file.mid(body, whole)};
        }
        at = body + size + (size % 2); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace lorven
