#include "music/SoundFile.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>

#include <lame/lame.h>

namespace bake {
namespace {

/// Constant, so that seeking is exact.
constexpr int kKilobitsPerSecond = 160;
constexpr int kFastQuality = 7;

}  // namespace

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

Sound decodeMp3(std::string_view bytes, const Location& where) {
    // The decoder's own delay, on top of the encoder's that the file names.
    constexpr size_t kDecoderDelay = 529;
    constexpr size_t kChunk = 4096;
    // The decoder fills tables shared by all of its instances whenever one starts, so one decodes at a time.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const std::unique_ptr<std::remove_pointer_t<hip_t>, int (*)(hip_t)> hip(hip_decode_init(), hip_decode_exit);
    std::array<std::vector<short>, 2> decoded;
    std::array<short, 1152> left{};
    std::array<short, 1152> right{};
    mp3data_struct header{};
    int delay = -1;
    int padding = 0;
    std::string input(bytes);
    for (size_t at = 0; at <= input.size(); at += kChunk) {
        const size_t size = at < input.size() ? std::min(kChunk, input.size() - at) : 0;
        auto* chunk = reinterpret_cast<unsigned char*>(input.data() + std::min(at, input.size()));
        // The first call takes the chunk, and may give nothing for a frame of tags; further calls drain what it
        // still holds, one frame each.
        int count = hip_decode1_headersB(hip.get(), chunk, size, left.data(), right.data(), &header, &delay, &padding);
        do {
            if (count < 0) {
                throw Error(where, "is not a readable MP3");
            }
            const short* second = header.stereo == 2 ? right.data() : left.data();
            decoded[0].insert(decoded[0].end(), left.begin(), left.begin() + count);
            decoded[1].insert(decoded[1].end(), second, second + count);
            count = hip_decode1_headersB(hip.get(), chunk, 0, left.data(), right.data(), &header, &delay, &padding);
        } while (count != 0);
    }
    const size_t skip = std::min(decoded[0].size(), static_cast<size_t>(std::max(delay, 0)) + kDecoderDelay);
    Sound sound(decoded[0].size() - skip);
    for (size_t side = 0; side < 2; ++side) {
        for (size_t frame = 0; frame < sound.frames(); ++frame) {
            sound.channels[side][frame] = static_cast<float>(decoded[side][frame + skip]) / 32768.0f;
        }
    }
    return sound;
}

namespace {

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
