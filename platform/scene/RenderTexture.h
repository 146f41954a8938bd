#pragma once

#include "scene/Sprite.h"

/// A sprite that shows a still picture of other nodes.
class RenderTexture : public Sprite {
public:
    static RenderTexture* create(Size size);

    /// Replaces the picture with what the node draws now, placed as if it were a child. False when nothing can draw.
    bool capture(Node& node);
    const Image& getImage() const { return mImage; }
    /// Writes a PNG file at an absolute path.
    bool saveToFile(const std::string& path) const { return mImage.savePng(path); }

private:
    Image mImage;
};
