// A software rasteriser compiles each state of its pipeline the first time that it draws in it, for tens of
// milliseconds: without a cache of earlier runs, the first frame that shows a new kind of picture (a song's first shot,
// its first star) would be long. A state is the program, the blending, the stencil's use, and how the picture is
// sampled: whether each of its sides is a power of two, whether it has smaller versions and whether it is drawn from
// them. So prepareStates() draws a tiny picture of each kind in each such state, a few at a time, into a corner of the
// framebuffer that the frame after them draws over whole, and into the framebuffer itself, since the states of another
// one would be compiled for its own format. The stencil it marks there is cleared again.
#include "render/Renderer.h"

#include <algorithm>
#include <array>

#include <GLES2/gl2.h>

namespace {

constexpr int kCorner = 4;
/// A side that is a power of two, and one that is not.
constexpr int kPowerSide = 4, kOtherSide = 6;

RefPtr<Texture> opaquePicture(int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, 255);
    return Texture::fromImage(std::move(image));
}

}  // namespace

bool Renderer::prepareStates(std::chrono::nanoseconds budget) {
    if (!std::exchange(mHasListedStates, true)) {
        // How a picture may be sampled: as uploaded, with smaller versions but not from them, and from them.
        struct Sampling {
            RefPtr<Texture> texture;
            bool shrunk = false;
        };
        std::vector<Sampling> samplings{{}};
        for (const int width : {kPowerSide, kOtherSide}) {
            for (const int height : {kPowerSide, kOtherSide}) {
                samplings.push_back({opaquePicture(width, height)});
                if (!mCanMipmap) continue;
                const RefPtr<Texture> withMipmaps = opaquePicture(width, height);
                prepare(*withMipmaps);
                samplings.push_back({withMipmaps});
                samplings.push_back({withMipmaps, true});
            }
        }
        // Clear, under a shape, and marking a shape: the field nests no deeper.
        const Rect whole(0, 0, kCorner, kCorner);
        const std::array clips{DrawList::Clip{.bounds = whole},
                               DrawList::Clip{.bounds = whole, .testedBits = 1, .expectedBits = 1},
                               DrawList::Clip{.bounds = whole, .writtenBit = 1}};
        for (const DrawList::Clip& clip : clips) {
            for (const Sampling& sampling : samplings) {
                // Opaque and blended; a shape's marks are never blended.
                for (const bool solid : {false, true}) {
                    if (solid && clip.writtenBit != 0) continue;
                    mUnpreparedStates.push_back({.texture = sampling.texture,
                                                 .clip = clip,
                                                 .vertexCount = 6,
                                                 .shrunk = sampling.shrunk,
                                                 .solid = solid,
                                                 .clearsWrittenBit = clip.writtenBit != 0});
                }
            }
        }
        std::ranges::reverse(mUnpreparedStates);
    }
    if (mUnpreparedStates.empty()) return false;

    const auto start = std::chrono::steady_clock::now();
    const Size view(kCorner, kCorner);
    const Rect corner({}, view);
    const DrawList::Vertex quad[] = {{{0, 0}, {0, 1}, Color::White},       {{kCorner, 0}, {1, 1}, Color::White},
                                     {{0, kCorner}, {0, 0}, Color::White}, {{0, kCorner}, {0, 0}, Color::White},
                                     {{kCorner, 0}, {1, 1}, Color::White}, {{kCorner, kCorner}, {1, 0}, Color::White}};
    glViewport(0, 0, kCorner, kCorner);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    do {
        const DrawList::Batch& batch = mUnpreparedStates.back();
        applyClip(batch.clip, view, corner);
        drawBatch(batch, {0, 6}, view);
        mUnpreparedStates.pop_back();
    } while (!mUnpreparedStates.empty() && std::chrono::steady_clock::now() - start < budget);

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kCorner, kCorner);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (mUnpreparedStates.empty()) mUnpreparedStates.shrink_to_fit();
    return !mUnpreparedStates.empty();
}
