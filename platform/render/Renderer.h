// The OpenGL ES 2 back end. It often runs on a software rasteriser, where every pixel counts: opaque pictures are not
// blended, neither a clear nor anything else is drawn beneath one that fills the view, a mostly empty picture is drawn
// only where it shows something (render/Coverage.h), and a cross-fade of two whole pictures is drawn as one
// (RendererCrossFade.cpp). Such a rasteriser also compiles each state of its pipeline when it first draws in it, so the
// states that pictures are drawn in can be made ready ahead (RendererStates.cpp), and it makes a picture's smaller
// versions slowly, so the renderer makes them itself.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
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
    /// Draws only within `areas` (in the list's view) and leaves the rest of the framebuffer as it is, for a frame that
    /// changes a little of the screen: a software rasteriser then works only where they lie, and looks at no quad that
    /// lies outside them.
    void drawAreas(const DrawList& list, Size target, const Rect& viewport, Color background,
                   const std::vector<Rect>& areas);
    /// Whether what was drawn before the last swap is still there after it, which drawAreas() needs and which not
    /// every library gives: a pixel marked in `viewport` (pixels, from the bottom left) before a swap is found after
    /// it. It lies in the viewport's corner away from the one that the drawing states are drawn in (prepareState()).
    void markPixel(const Rect& viewport);
    bool findsMarkedPixel(const Rect& viewport);
    /// Waits until all that was drawn is in the framebuffer, for measurements.
    void finish();
    /// Lets the graphics library go of what the last frame was drawn with, for a screen that has gone: a software
    /// rasteriser holds the pictures and the commands of the frame that it drew last until it draws again, and the
    /// next screen would load its own beside them. Changes no pixel of the framebuffer.
    void letGoOfLastFrame();
    /// Empty when there can be no framebuffer of that size.
    Image drawToImage(const DrawList& list, Size size, Color background);
    /// The same, drawn as a window that keeps its picture draws it: `earlier` whole, then `list` where it differs.
    Image drawToImage(const DrawList& list, Size size, Color background, const DrawList& earlier);

    UploadedTexture& upload(Texture& texture);
    /// Uploads, and makes the smaller versions that drawing it small needs, so that no later frame waits for either.
    void prepare(Texture& texture);
    /// Uploads, and while the result is held an opaque picture also keeps its pixels, and the renderer the memory for
    /// their mix: a sky that a star changes is mixed with the next from the fade's first frame. Only the pictures
    /// that will cross-fade are worth it; other pictures keep nothing once uploaded.
    RefPtr<Ref> prepareForMix(Texture& texture);
    /// What cross-fades keep beside the graphics library: the held pictures' pixels, and the mix's texture, which a
    /// software rasteriser keeps in the process's memory too.
    std::size_t getMixBytes() const;
    /// What a software rasteriser compiles a pipeline for: all that a batch sets of the program, the blending, the
    /// stencil's masks and the picture's sampling. The scissor, the viewport, uniforms and the stencil's reference
    /// value compile nothing.
    struct State {
        struct Sampling {
            bool isWidthPowerOfTwo = false;
            bool isHeightPowerOfTwo = false;
            /// Whether the picture has them, drawn from them or not: the rasteriser samples a picture with smaller
            /// versions in a state of its own even where it draws only from the largest.
            bool hasSmallerVersions = false;
            /// From the smaller versions.
            bool isShrunk = false;

            bool operator==(const Sampling&) const = default;
        };

        /// Of the program, whose sets of them index the programs.
        enum Feature { kTextured = 1, kGrey = 2, kAlphaTest = 4 };
        static constexpr int kFeatureSets = 8;

        int features = 0;
        bool isBlended = false;
        std::uint8_t testedBits = 0;
        std::uint8_t writtenBit = 0;
        /// Empty without a texture.
        std::optional<Sampling> sampling;

        bool operator==(const State&) const = default;
    };

    /// The state that the batch is drawn in.
    State stateOf(const DrawList::Batch& batch);
    /// Every state that a batch of a draw list can be drawn in, in the order that prepareStates() draws them; but for
    /// a shape within another (DrawList::pushShape), which no screen has: each depth of shapes has states of its own.
    const std::vector<State>& getStates();
    /// Draws a tiny picture in that of the states, in the framebuffer's bottom left corner of this side in pixels,
    /// which the next frame draws over, whole or where it changed.
    static constexpr int kStatesCorner = 4;
    void prepareState(std::size_t index);
    /// Draws in the next of the first `count` states, for at least one state and until `budget` has passed. False once
    /// every state has been drawn in.
    bool prepareStates(std::chrono::nanoseconds budget, std::size_t count = SIZE_MAX);
    /// By prepareStates(), so far.
    std::size_t countPreparedStates() const { return mPreparedStates; }

private:
    class MixHold;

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

    /// Two opaque pictures of one size on one quad: the lower one fading out under the upper one fading in.
    struct CrossFade {
        std::shared_ptr<UploadedTexture> lower;
        std::shared_ptr<UploadedTexture> upper;
        Color lowerColor;
        Color upperColor;
        bool isMixed = false;
        bool isOpaqueMix = false;
    };

    /// Within the area that drawAreas() draws, while it draws one.
    void applyClip(const DrawList::Clip& clip, Size view, const Rect& viewport);
    bool isOpaque(const DrawList::Batch& batch);
    /// Where the batches from `first` on hold a cross-fade that fills the view, the index of its lower batch.
    std::optional<std::size_t> findCrossFade(const DrawList& list, std::vector<DrawList::Batch>::const_iterator first);
    /// Makes the mix's texture at the size of `like`, an opaque picture, unless it has that size.
    void makeFadeTexture(const UploadedTexture& like);
    /// Gives up the mix's texture and memory, once no picture is held for a mix.
    void dropFadeTexture();
    /// Mixes the pair's pictures texel by texel, as blending the two would, into the cross-fade's texture.
    void mixCrossFade(const DrawList::Batch& lower, const DrawList::Batch& upper, const DrawList& list);
    /// The upper batch's quad, showing the mix; the mix is premultiplied, so it lies on what is beneath as the two did.
    void drawCrossFade(Range range, Size view);
    /// Fills mVertices with what the batches from `first` on draw, and says where each batch's lie.
    std::vector<Range> layOut(const DrawList& list, std::vector<DrawList::Batch>::const_iterator first);
    void drawBatch(const DrawList::Batch& batch, Range range, Size view);
    void useProgram(int features, float alphaThreshold, Size view);
    void useTexturedProgram(Size view);
    void bindTexture(Texture& picture, bool isShrunk);
    UploadedTexture& upload(Texture& texture, Image image, bool withMipmaps);
    /// The smaller versions of an uploaded texture, from its pixels decoded again.
    void makeMipmaps(Texture& texture);

    /// By the features that each has; compiled at first use.
    std::array<Program, State::kFeatureSets> mPrograms;
    unsigned mVertexBuffer = 0;
    std::vector<DrawList::Vertex> mVertices;
    CrossFade mFade;
    /// The mix, kept from one fade to the next, which is most often of the same size, so that no fade's first frame
    /// makes room for it.
    unsigned mFadeTexture = 0;
    Size mFadeTextureSize;
    /// A few rows of the mix at a time, on their way to the texture.
    std::vector<std::uint8_t> mFadeRows;
    /// Made by prepareForMix() and still held.
    std::vector<const MixHold*> mMixHolds;
    /// Listed at their first use.
    std::vector<State> mStates;
    std::size_t mPreparedStates = 0;
    /// One quad drawn in each state, until prepareStates() has drawn them all.
    std::vector<DrawList::Batch> mStateBatches;
    /// Since the last frame, which the next one draws over, whole or where it changed.
    bool mHasDrawnInCorner = false;
    bool mCanMipmap = false;
    /// The area that drawAreas() is drawing: in the list's view, and in pixels (left, bottom, right and top).
    std::optional<Rect> mRedrawnArea;
    std::array<int, 4> mRedrawnPixels{};
    /// A cross-fade is mixed once a frame, however many areas of it are drawn.
    bool mHasMixed = false;
    /// Tells textures that outlive the context not to touch it.
    std::shared_ptr<char> mLife = std::make_shared<char>();
};
