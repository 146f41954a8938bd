/*
 * Renders a node into an image of this sprite's content size, keeps that image and shows it as the
 * texture.
 */
#include "scene/RenderTexture.h"

#include "render/Snapshot.h"

RenderTexture* RenderTexture::create(Size size) {
    auto* sprite = make<RenderTexture>();
    sprite->setContentSize(size);
    return sprite;
}

bool RenderTexture::capture(Node& node) {
    mImage = Snapshot::ofNode(node, getContentSize());
    setTexture(mImage.isEmpty() ? nullptr : Texture::fromImage(mImage));
    return !mImage.isEmpty();
}
