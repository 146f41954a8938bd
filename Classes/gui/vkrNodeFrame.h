#pragma once

#include "scene/NineSlice.h"

/// A node between two nine-slices of its size: a background behind every child and a frame in front of them. Both
/// are centred on the node's origin.
class vkrNodeFrame : public Node {
public:
    static constexpr int kBackgroundZ = -10;
    static constexpr int kFrameZ = 100;

    /// An empty `frame` is none.
    static vkrNodeFrame* create(Size size, const std::string& background, const std::string& frame = {}) {
        return make<vkrNodeFrame>(size, background, frame);
    }
    vkrNodeFrame(Size size, const std::string& background, const std::string& frame);

    NineSlice* getBackground() const { return mBackground; }
    /// Null without one.
    NineSlice* getFrame() const { return mFrame; }

private:
    RefPtr<NineSlice> mBackground;
    RefPtr<NineSlice> mFrame;
};
