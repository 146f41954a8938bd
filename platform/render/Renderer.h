// The OpenGL ES 2 back end. It often runs on a software rasteriser, where every pixel counts: opaque pictures are not
// blended, neither a clear nor anything else is drawn beneath one that fills the view, and a mostly empty picture is
// drawn only where it shows something (render/Coverage.h).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "render/DrawList.h"

class Renderer {
public:
    /// Its context must be current for as long as it lives.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into `viewport` (pixels, from the bottom left) of a framebuffer of the size `target`.
    void draw(const DrawList& list, Size target, const Rect& viewport, Color background);
    /// Waits until all that was drawn is in the framebuffer, for measurements.
    void finish();
    /// Empty when there can be no framebuffer of that size.
    Image drawToImage(const DrawList& list, Size size, Color background);

    UploadedTexture& upload(Texture& texture);
    /// Uploads, and makes the smaller versions that drawing it small needs, so that no later frame waits for either.
    /// On a software rasteriser the first of these costs a tenth of a second.
    void prepare(Texture& texture);

private:
    struct Program {
        unsigned name = 0;
        int viewScale = -1;
        int alphaThreshold = -1;
    };

    /// Of the vertices that are drawn.
    struct Range {
        int first = 0;
        int count = 0;
    };

    bool isOpaque(const DrawList::Batch& batch);
    /// Fills mVertices with what the batches from `first` on draw, and says where each batch's lie.
    std::vector<Range> layOut(const DrawList& list, std::vector<DrawList::Batch>::const_iterator first);
    void drawBatch(const DrawList::Batch& batch, Range range, Size view);
    void useProgram(const DrawList::Batch& batch, Size view);
    void bindTexture(const DrawList::Batch& batch);

    /// By the features that each has; compiled at first use.
    std::array<Program, 8> mPrograms;
    unsigned mVertexBuffer = 0;
    std::vector<DrawList::Vertex> mVertices;
    bool mCanMipmap = false;
    /// Tells textures that outlive the context not to touch it.
    std::shared_ptr<char> mLife = std::make_shared<char>();
};
