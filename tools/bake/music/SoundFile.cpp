#include "music/SoundFile.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include <lame/lame.h>

namespace bake {
namespace {

/// Constant, so that seeking is exact.
constexpr int kKilobitsPerSecond = 160;
constexpr int kFastQuality = 7;

std::string encodeMp3(const Sound& sound, const Location& where) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kFastQuality);
    const auto checked = [&](int result) {
        if (result < 0) {
            throw Error(where, "the MP3 encoder failed");
        }
        return result;
    };
    checked(lame_init_params(lame.get()));

    std::vector<unsigned char> bytes(sound.frames() * 5 / 4 + 2 * LAME_MAXMP3BUFFER);
    const int room = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_float(lame.get(), sound.channels[0].data(), sound.channels[1].data(),
                                                     static_cast<int>(sound.frames()), bytes.data(), room));
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, room - size));
    // The first frame was left blank for this.
    lame_get_lametag_frame(lame.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

std::string encodeWav(const Sound& sound) {
    constexpr int kFrameBytes = 4;
    std::string bytes;
    const auto put = [&](std::int64_t value, int size) {
        for (int index = 0; index < size; ++index) {
            bytes += static_cast<char>(value >> 8 * index);
        }
    };
    const auto dataBytes = static_cast<std::int64_t>(sound.frames() * kFrameBytes);
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of the format
    put(1, 2);   // integer samples
    put(2, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // bits a sample
    bytes += "data";
    put(dataBytes, 4);
    for (size_t frame = 0; frame < sound.frames(); ++frame) {
        for (const std::vector<float>& samples : sound.channels) {
            put(std::lround(samples[frame] * INT16_MAX), 2);
        }
    }
    return bytes;
}

}  // namespace

void writeSound(const fs::path& path, const Sound& sound) {
    writeFile(path, path.extension() == ".wav" ? encodeWav(sound) : encodeMp3(sound, {path.string()}));
}

}  // namespace bake
