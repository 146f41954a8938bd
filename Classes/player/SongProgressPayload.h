#pragma once

#include "core/Ref.h"

/// The object of "onShiTingProgress": how far a preview's download has come.
struct SongProgressPayload : Ref {
    static constexpr float kFailed = -1;

    SongProgressPayload(int song, float percent) : songId(song), progress(percent) {}
    static SongProgressPayload* create(int song, float percent) { return make<SongProgressPayload>(song, percent); }

    int songId;
    /// In percent, or kFailed.
    float progress;
};
