#include "shell/CueWave.h"

#include <cstdio>
#include <memory>
#include <string>

namespace lorven {

namespace {

constexpr std::uint16_t pcmFormatTag = 1;
// A cue is a fraction of a second; a file far larger than that is not one of ours.
constexpr std::uintmax_t largestCueFile = 16u << 20;

std::uint16_t u16At(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(
        static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t u32At(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(u16At(bytes, at)) | static_cast<std::uint32_t>(u16At(bytes, at + 2)) << 16;
}

} // namespace

std::chrono::microseconds CueWave::duration() const
{
    if (rate <= 0)
        return std::chrono::microseconds{0};
    return std::chrono::microseconds{static_cast<std::int64_t>(frames * 1000000 / static_cast<std::uint64_t>(rate))};
}

std::optional<CueWave> readPcmWave(std::string_view file)
{
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<CueWave> format;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::string_view id = file.substr(at, 4);
        const std::uint64_t size = u32At(file, at + 4);
        const std::size_t body = at + 8;
        if (size > file.size() - body)
            return std::nullopt; // a chunk runs past the end of the file
        if (id == "fmt ") {
            if (size < 16)
                return std::nullopt;
            const std::uint16_t tag = u16At(file, body);
            const std::uint16_t channels = u16At(file, body + 2);
            const std::uint32_t rate = u32At(file, body + 4);
            const std::uint16_t blockAlign = u16At(file, body + 12);
            const std::uint16_t bits = u16At(file, body + 14);
            if (tag != pcmFormatTag || bits != 16 || (channels != 1 && channels != 2) || rate < 8000 || rate > 192000
                || blockAlign != channels * 2)
                return std::nullopt;
            format = CueWave{channels, static_cast<int>(rate), 0};
        } else if (id == "data") {
            if (!format)
                return std::nullopt; // the format must come before the samples
            format->frames = size / static_cast<std::uint64_t>(format->channels * 2);
            if (format->frames == 0)
                return std::nullopt;
            return format;
        }
        at = body + static_cast<std::size_t>(size) + (size % 2); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<CueWave> readPcmWaveFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestCueFile)
        return std::nullopt;
    // C's streams rather than C++'s: reading three small files is no reason to set up the C++ locales.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
        bytes.append(buffer, got);
        if (bytes.size() > largestCueFile)
            return std::nullopt; // it grew since it was measured
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return readPcmWave(bytes);
}

} // namespace lorven
