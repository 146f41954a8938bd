/*
 * Reads keyframes written as time:value or time:value:ease and gives the value at any time between
 * them. A Track ties such sequences to members of a Pose through member pointers, so one loop can
 * set whichever channels have keys. Keyframes::parse never returns an empty sequence, and both
 * valueAt and getEndTime rely on that.
 */
#include "anim/Keyframes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "anim/Values.h"

namespace {

using Curve = float (*)(float);

std::optional<Curve> curveNamed(std::string_view name) {
    return Values::choice<Curve>(
        name, {
                  {"linear", [](float t) { return t; }},
                  {"in", [](float t) { return t * t; }},
                  {"out", [](float t) { return t * (2 - t); }},
                  {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
                  {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * t - 1); }},
                  {"bounce",
                   [](float t) {
                       // The cosine is zero three times before the end, where the value touches
                       // its goal, and the factors (1 - t) make each rebound smaller.
                       return 1 - std::abs(std::cos(t * t * 3.5f * std::numbers::pi_v<float>)) * (1 - t) * (1 - t);
                   }},
                  {"step", [](float) { return 0.0f; }},
              });
}

}  // namespace

// A null member pointer differs from &Pose::x even though x comes first, so callers can test the
// result as a bool.
Pose::Channel Pose::channelNamed(std::string_view name) {
    return Values::choice<Channel>(name, {{"x", &Pose::x},
                                          {"y", &Pose::y},
                                          {"scale", &Pose::scale},
                                          {"scaleX", &Pose::scaleX},
                                          {"scaleY", &Pose::scaleY},
                                          {"rotation", &Pose::rotation},
                                          {"alpha", &Pose::alpha}})
        .value_or(nullptr);
}

std::optional<Keyframes> Keyframes::parse(std::string_view text) {
    Keyframes frames;
    for (const std::string_view word : Values::split(text)) {
        const auto fields = Values::split(word, ":");
        if (fields.size() != 2 && fields.size() != 3) return std::nullopt;

        const auto time = Values::number(fields[0]);
        const auto value = Values::number(fields[1]);
        const auto ease = curveNamed(fields.size() == 3 ? fields[2] : "linear");
        // Times begin at 0 or later and may repeat but not go back. Two keys at the same time make
        // a jump.
        if (!time || !value || !ease || *time < (frames.mKeys.empty() ? 0 : frames.getEndTime())) return std::nullopt;
        frames.mKeys.push_back({*time, *value, *ease});
    }
    return frames.mKeys.empty() ? std::nullopt : std::optional(std::move(frames));
}

float Keyframes::valueAt(float time) const {
    // Finds the first key later than `time`, so last.time <= time < next->time and the divisor is
    // above 0. The ease is that of the key ahead: with "0:0 1:10:in" at 0.5 it gives 0.25, and the
    // result is 2.5.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == mKeys.end()) return last.value;
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

bool Track::add(std::string_view channel, std::string_view keys) {
    const Pose::Channel member = Pose::channelNamed(channel);
    auto frames = Keyframes::parse(keys);
    // Nothing is added unless both are good, so a failed call leaves the track as it was.
    if (!member || !frames) return false;
    mChannels.emplace_back(member, std::move(*frames));
    return true;
}

void Track::apply(float time, Pose& pose) const {
    // The values replace those in the pose; if a channel was added twice, the later one wins.
    for (const auto& [member, frames] : mChannels) pose.*member = frames.valueAt(time);
}

float Track::getEndTime() const {
    float end = 0;
    for (const auto& [member, frames] : mChannels) end = std::max(end, frames.getEndTime());
    return end;
}

bool Track::changesScale() const {
    // Only the channel "scale" counts, not scaleX or scaleY.
    return std::ranges::any_of(mChannels, [](const auto& channel) { return channel.first == &Pose::scale; });
}
