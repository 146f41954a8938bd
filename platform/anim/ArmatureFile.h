// What an armature file says (docs/formats.md).
#pragma once

#include <string>
#include <vector>

#include "anim/Keyframes.h"
#include "render/Blend.h"
#include "render/SpriteFrame.h"

struct ArmaturePart {
    static constexpr int kNoParent = -1;

    std::string name;
    /// The index of an earlier part.
    int parent = kNoParent;
    RefPtr<SpriteFrame> picture;
    std::string text;
    float fontSize = 40;
    Color color;
    Blend blend = Blend::Normal;
    Vec2 anchor = anchor::kCenter;
    Pose rest;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    /// One for each part.
    std::vector<Track> tracks;
};

struct ArmatureFile {
    std::string path;
    std::vector<ArmaturePart> parts;
    std::vector<Movement> movements;

    /// Throws Malformed.
    static ArmatureFile parse(std::string_view path, const std::string& text);

    const Movement* findMovement(std::string_view name) const;
};
