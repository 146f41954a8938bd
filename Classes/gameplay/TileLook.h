// Which pictures a tile is made of, and which particles it bursts into.
#pragma once

#include <string>
#include <vector>

#include "gameplay/FieldTheme.h"

/// `color` is the tile's, from 1 to 3, and `length` its note's, in rows.
struct TileLook {
    FieldTheme theme = FieldTheme::Default;
    int skin = 1;
    int color = 1;

    std::string whole() const;
    std::string half() const;

    struct Long {
        std::string head, inner, body, end;
    };
    Long longPieces() const;
    const char* trail() const;
};

/// The particles of a gun on the default theme; some guns have no file.
struct GunEffect {
    std::string file;
    float scale = 1;
};
GunEffect gunEffect(int gun, bool longForm);

struct HitEffect {
    std::string file;
    float scale = 1;
    /// Only a long tile's have one: they stay until the field removes them.
    const char* name = "";
};
/// What the field draws when a tile of that look and length is shot, in order.
std::vector<HitEffect> hitEffects(const TileLook& look, float length, int gun, const GunEffect& ownEffect);
