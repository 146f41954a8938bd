// A software rasteriser compiles each state of its pipeline the first time that it draws in it, for tens of
// milliseconds: without a cache of earlier runs, the first frame that shows a new kind of picture (a song's first shot,
// its first star) would be long. So prepareStates() draws a tiny picture in each state, a few at a time, into a corner
// of the framebuffer that the frame after them draws over, and into the framebuffer itself, since the states of
// another one would be compiled for its own format. The stencil it marks there is cleared again. The states are what
// stateOf() makes of every kind of batch that a draw list holds, so a state that a new kind of batch needs is listed
// as soon as stateOf() reads it.
#include "render/Renderer.h"

#include <algorithm>

#include <GLES2/gl2.h>

namespace {

constexpr int kCorner = Renderer::kStatesCorner;
/// A side that is a power of two, and one that is not.
constexpr int kPowerSide = 4, kOtherSide = 6;
/// Of shapes within shapes.
constexpr int kPreparedShapes = 1;

RefPtr<Texture> opaquePicture(int width, int height) {
    Image image(width, height);
    std::ranges::fill(image.pixels, 255);
    return Texture::fromImage(std::move(image));
}

/// How a batch may be clipped: by its rectangle alone, within shapes, or marking a shape, whose alpha threshold may
/// leave out what is nearly transparent (DrawList::pushShape).
std::vector<DrawList::Clip> everyClip() {
    const Rect corner(0, 0, kCorner, kCorner);
    std::vector<DrawList::Clip> clips;
    for (int shapes = 0; shapes <= kPreparedShapes; ++shapes) {
        const auto around = static_cast<std::uint8_t>((1 << shapes) - 1);
        clips.push_back({.bounds = corner, .testedBits = around, .expectedBits = around});
        if (shapes == kPreparedShapes) break;
        for (const float alphaThreshold : {1.0f, 0.5f}) {
            clips.push_back({.bounds = corner,
                             .writtenBit = static_cast<std::uint8_t>(around + 1),
                             .alphaThreshold = alphaThreshold});
        }
    }
    return clips;
}

}  // namespace

const std::vector<Renderer::State>& Renderer::getStates() {
    if (!mStates.empty()) return mStates;
    // How a picture may be sampled: as uploaded, with smaller versions but not from them, and from them. A picture
    // without them gets them once it is drawn small, so it is never drawn small here.
    struct Sampling {
        RefPtr<Texture> picture;
        bool shrunk = false;
    };
    std::vector<Sampling> samplings{{}};
    for (const int width : {kPowerSide, kOtherSide}) {
        for (const int height : {kPowerSide, kOtherSide}) {
            samplings.push_back({opaquePicture(width, height)});
            const RefPtr<Texture> withSmallerVersions = opaquePicture(width, height);
            prepare(*withSmallerVersions);
            samplings.push_back({withSmallerVersions});
            samplings.push_back({withSmallerVersions, true});
        }
    }
    // Grey pictures last: few screens have them, and a busy machine may leave the last states to the frames after the
    // start-up.
    for (const bool grey : {false, true}) {
        for (const DrawList::Clip& clip : everyClip()) {
            for (const Sampling& sampling : samplings) {
                for (const bool solid : {true, false}) {
                    const DrawList::Batch batch{.texture = sampling.picture,
                                                .clip = clip,
                                                .vertexCount = 6,
                                                .grey = grey,
                                                .shrunk = sampling.shrunk,
                                                .solid = solid,
                                                .clearsWrittenBit = clip.writtenBit != 0};
                    const State state = stateOf(batch);
                    if (std::ranges::find(mStates, state) != mStates.end()) continue;
                    mStates.push_back(state);
                    mStateBatches.push_back(batch);
                }
            }
        }
    }
    return mStates;
}

void Renderer::prepareState(std::size_t index) {
    // Once every state has been drawn in, their pictures have gone.
    if (index >= getStates().size() || index >= mStateBatches.size()) return;
    const Size view(kCorner, kCorner);
    const DrawList::Vertex quad[] = {{{0, 0}, {0, 1}, Color::White},       {{kCorner, 0}, {1, 1}, Color::White},
                                     {{0, kCorner}, {0, 0}, Color::White}, {{0, kCorner}, {0, 0}, Color::White},
                                     {{kCorner, 0}, {1, 1}, Color::White}, {{kCorner, kCorner}, {1, 0}, Color::White}};
    glViewport(0, 0, kCorner, kCorner);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    const DrawList::Batch& batch = mStateBatches[index];
    applyClip(batch.clip, view, Rect({}, view));
    drawBatch(batch, {0, 6}, view);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kCorner, kCorner);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    mHasDrawnInCorner = true;
}

bool Renderer::prepareStates(std::chrono::nanoseconds budget, std::size_t count) {
    const std::size_t states = getStates().size();
    const std::size_t end = std::min(count, states);
    const auto start = std::chrono::steady_clock::now();
    if (mPreparedStates < end) {
        do {
            prepareState(mPreparedStates++);
        } while (mPreparedStates < end && std::chrono::steady_clock::now() - start < budget);
    }
    if (mPreparedStates < states) return true;
    // Their pictures go.
    mStateBatches.clear();
    mStateBatches.shrink_to_fit();
    return false;
}
