// A texture needs no graphics context: it knows its size, and makes its pixels only when it is first drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Ref.h"
#include "render/Image.h"

struct UploadedTexture;

class Texture : public Ref {
public:
    Texture(std::string path, Size size, std::function<Image()> makePixels);
    static RefPtr<Texture> fromImage(Image image);

    /// Empty unless it comes from a file.
    const std::string& getPath() const { return mPath; }
    Size getSize() const { return mSize; }
    /// What it costs once it has been drawn.
    std::size_t getByteCount() const { return static_cast<std::size_t>(mSize.width * mSize.height) * 4; }

private:
    friend class Renderer;

    std::string mPath;
    Size mSize;
    std::function<Image()> mMakePixels;
    std::shared_ptr<UploadedTexture> mUploaded;
    /// While some hold it for a mix, its pixels are kept once uploaded (Renderer::prepareForMix).
    int mMixHolds = 0;
};
