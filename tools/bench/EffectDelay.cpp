// How long after the game plays a sound effect it is heard, into the bench's own sound server. Effects are mixed into
// the same buffers as the music, so this is what the device's buffer costs them: the heard-time model places only the
// music. As at a start, the device mixes silence for a few seconds, in which it learns whether the machine keeps it
// fed, and a track then starts (silently), on a larger buffer where it must; the effect is then played 20 times.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "Benchmark.h"
#include "BusyCores.h"
#include "FieldStage.h"
#include "Matching.h"
#include "NullSink.h"
#include "io/Audio.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kEffect = "mp3/btn.mp3";
constexpr int kPlays = 20;
constexpr auto kBetween = 400ms;
/// What is looked for: the effect's first 20 ms from its first audible sample, within 300 ms of the call.
constexpr double kMatchedSeconds = 0.02;
constexpr double kSearchSeconds = 0.3;
constexpr double kLeastLikeness = 0.8;
constexpr float kAudible = 1e-3f;

double measureEffectDelay(bool isLoaded) {
    const std::unique_ptr<BusyCores> load = isLoaded ? std::make_unique<BusyCores>() : nullptr;
    NullSink sink;
    const Stage stage;
    Audio::open();
    if (Audio::getDriverName() != "pulseaudio") throw std::runtime_error("the sound device did not open on the server");
    const std::vector<float> effect = decodeMono(kEffect);
    const auto audible = std::ranges::find_if(effect, [](float sample) { return std::abs(sample) > kAudible; });
    const long lead = audible - effect.begin();
    const long length = std::lround(kMatchedSeconds * Recording::kRate);
    if (lead + length > static_cast<long>(effect.size())) throw std::runtime_error("the effect is silent");
    const std::vector<float> needle(audible, audible + length);

    sink.startRecording();
    std::this_thread::sleep_for(std::chrono::duration<double>(Recording::kSettleSeconds + 2));
    Audio::setMusicVolume(0);
    Audio::playMusic(fmt::format("cv/{}.mp3", stage.songId), true);
    std::this_thread::sleep_for(500ms);
    std::vector<double> calls;
    for (int i = 0; i < kPlays; ++i) {
        calls.push_back(steadySeconds());
        Audio::playEffect(kEffect);
        std::this_thread::sleep_for(kBetween);
    }
    const int frames = Audio::getBufferFrames();
    const Recording heard = sink.stopRecording();
    Audio::close();

    Samples delays;
    for (const double call : calls) {
        const long from = std::lround(heard.indexAt(call));
        const auto [place, like] =
            bestPlace(needle, heard.samples, from, from + std::lround(kSearchSeconds * Recording::kRate));
        if (place >= 0 && like >= kLeastLikeness) delays.push_back(1000 * (heard.timeOf(place - lead) - call));
    }
    if (delays.size() < kPlays / 2) throw std::runtime_error("the effect was not found in the recording");
    if (std::getenv("TONVALE_BENCH_VERBOSE")) {
        fmt::print(stderr, "a buffer of {} frames; {} of {} effects heard, {:.1f} to {:.1f} ms after the call\n",
                   frames, delays.size(), kPlays, std::ranges::min(delays), std::ranges::max(delays));
    }
    return quantile(delays, 0.5);
}

const QuietAndLoaded kEffectDelay("effect_delay_ms", "effect_delay_loaded_ms", measureEffectDelay);

}  // namespace
