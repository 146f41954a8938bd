// What the renderer keeps of a texture that it has handed to the graphics library. Only the renderer's sources see it.
#pragma once

#include <memory>

#include <GLES2/gl2.h>

#include "render/Coverage.h"
#include "render/Image.h"

struct UploadedTexture {
    ~UploadedTexture() {
        if (!context.expired()) glDeleteTextures(1, &name);
    }

    std::weak_ptr<char> context;
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    /// An opaque picture's, kept while it is held for a mix: a cross-fade of two (a sky that a star changes) mixes them
    /// from its first frame, where reading them back from the graphics library would take frames of their own
    /// (RendererCrossFade.cpp).
    Image pixels;
    Coverage coverage;
    bool hasMipmaps = false;
    bool usesMipmaps = false;
};
