// Values that change over time, as armatures and UI transitions write them (docs/formats.md, "Keyframes").
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct Pose {
    using Channel = float Pose::*;

    float x = 0, y = 0;
    float scale = 1, scaleX = 1, scaleY = 1;
    float rotation = 0;
    float alpha = 1;

    /// Null for an unknown name.
    static Channel channelNamed(std::string_view name);
};

class Keyframes {
public:
    static std::optional<Keyframes> parse(std::string_view text);

    float valueAt(float time) const;
    float getEndTime() const { return mKeys.back().time; }

private:
    struct Key {
        float time;
        float value;
        float (*ease)(float);
    };

    std::vector<Key> mKeys;
};

/// The keyframes of one thing.
class Track {
public:
    /// False when the channel is unknown or the keys are malformed.
    bool add(std::string_view channel, std::string_view keys);

    /// Changes only the channels that have keys.
    void apply(float time, Pose& pose) const;
    float getEndTime() const;
    bool changesScale() const;

private:
    std::vector<std::pair<Pose::Channel, Keyframes>> mChannels;
};
