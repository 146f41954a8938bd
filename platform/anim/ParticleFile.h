// What a particle file says; docs/formats.md explains each setting.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/Blend.h"
#include "render/SpriteFrame.h"

// Every member has a default, which stands when the file leaves its key out.
struct EmitterSettings {
    // Each new particle draws its own value between the two ends.
    struct Range {
        float low = 0;
        float high = 0;
    };

    RefPtr<SpriteFrame> picture;
    Blend blend = Blend::Normal;

    float burst = 0;
    float rate = 0;
    // Negative for no end; 0 leaves only the burst.
    float duration = -1;
    float delay = 0;
    float prewarm = 0;
    Range life{1, 1};

    Vec2 area;
    Range angle{0, 360};
    Range radius;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    /// Reach, and swings a second.
    Vec2 sway;
    bool trail = false;

    Range size{32, 32};
    // Factors spread evenly over a life, so {1, 0} falls steadily to nothing.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 0};
    std::vector<Color> colors{Color::White};
    // Without it a particle keeps its first colour.
    std::optional<Color> endColor;
    Range rotation;
    Range spin;
    bool align = false;
};

struct ParticleFile {
    std::string path;
    std::vector<EmitterSettings> emitters;

    /// Throws Malformed.
    static ParticleFile parse(std::string_view path, const std::string& text);
};
