/*
 * Stores the function that makes the pixels without calling it; fromImage() keeps the image inside
 * one that returns a copy each time.
 */
#include "render/Texture.h"

Texture::Texture(std::string path, Size size, std::function<Image()> makePixels)
    : mPath(std::move(path)), mSize(size), mMakePixels(std::move(makePixels)) {}

RefPtr<Texture> Texture::fromImage(Image image) {
    const Size size(image.width, image.height);
    return makeRef<Texture>("", size, [kept = std::move(image)] { return kept; });
}
