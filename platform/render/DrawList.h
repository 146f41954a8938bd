// What a frame shows, as triangles in world space. Building one touches no graphics context.
//  - What lies outside the view or the current clip, or is wholly transparent, is dropped.
//  - Neighbours with the same texture and clip share a batch, whatever their colour and blending.
#pragma once

#include <span>
#include <vector>

#include "render/Blend.h"
#include "render/SpriteFrame.h"

struct Paint {
    /// Null paints the plain colour.
    Texture* texture = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
};

constexpr Color tinted(Color color, Color tint) {
    return {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255, color.a * tint.a / 255};
}

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        /// In fractions of the texture, from its top left.
        Vec2 texel;
        /// Multiplied by its alpha. Alpha 0 then adds light, which is all there is to Blend::Add.
        Color color;

        bool operator==(const Vertex&) const = default;
    };

    /// Every level of shaped clipping owns one bit of the stencil buffer.
    struct Clip {
        Rect bounds;
        std::uint8_t testedBits = 0;
        std::uint8_t expectedBits = 0;
        /// Not 0 while a shape is being drawn into that bit, in place of the picture.
        std::uint8_t writtenBit = 0;
        float alphaThreshold = 1;

        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        RefPtr<Texture> texture;
        Clip clip;
        int firstVertex = 0;
        int vertexCount = 0;
        bool grey = false;
        /// Drawn at less than half its size.
        bool shrunk = false;
        /// No vertex lets the background through.
        bool solid = true;
        bool coversView = false;
        bool clearsWrittenBit = false;
        /// Drawn by slow decoration, which a frame may leave to a later one (see changedAreas).
        bool ambient = false;

        bool operator==(const Batch&) const = default;
    };

    /// Of the director's window.
    DrawList();
    explicit DrawList(Size view, float pixelsPerUnit = 1);
    /// Empties the list and keeps its memory.
    void reset(Size view, float pixelsPerUnit = 1);

    /// Stretches the whole texture, or `source` (in its pixels, from the top left), over `area`.
    void addQuad(const Affine& world, const Rect& area, const Paint& paint);
    void addQuad(const Affine& world, const Rect& area, const Paint& paint, const Rect& source);
    void addFrame(const Affine& world, const Rect& area, const SpriteFrame& frame, Color color,
                  Blend blend = Blend::Normal);
    /// A fan of triangles around the first point. With a texture, `sources` gives each point's pixel in it.
    void addFan(const Affine& world, std::span<const Vec2> points, const Paint& paint,
                std::span<const Vec2> sources = {});

    /// Each push lasts until its popClip().
    void pushClip(const Affine& world, const Rect& area);
    /// What is added from here to useShape() is not seen, but marks where its alpha is above the threshold (a threshold
    /// of 1 marks all that it covers).
    void pushShape(float alphaThreshold);
    /// Clips to what was marked, or to the rest.
    void useShape(bool inverted);
    void popClip();
    /// Whether anything of `area` could be seen.
    bool isInView(const Affine& world, const Rect& area) const;

    Size getView() const { return mView; }
    float getPixelsPerUnit() const { return mPixelsPerUnit; }
    const std::vector<Batch>& getBatches() const { return mBatches; }
    std::span<const Vertex> getVertices() const { return {mVertices.data(), mVertexCount}; }
    /// Shows the same picture: a texture never changes its pixels, so the same textures, triangles and clips do.
    bool showsSameAs(const DrawList& other) const;
    /// What is added while this is set is slow decoration. Each node sets it for what it draws and holds. A list that
    /// does not tell decoration apart, as a frame drawn whole does not need to, keeps its batches whole.
    void setAmbient(bool ambient) { mAmbient = ambient && mTellsDecoration; }
    bool isAmbient() const { return mAmbient; }
    void tellDecorationApart(bool tells) { mTellsDecoration = tells; }

    /// Where its picture may differ from that of `shown`, in the view's units: a few rectangles that hold every quad
    /// that one of the two has and the other has not, or has elsewhere, or in another colour or clip. None when both
    /// show the same; the whole view when their views differ.
    struct Changes {
        std::vector<Rect> areas;
        /// Where only slow decoration changed, which may wait for the next frame of decoration.
        std::vector<Rect> ambientAreas;
    };
    Changes changedAreas(const DrawList& shown) const;
    /// Into `into`, this list with its slow decoration where `decoration` has it: each of its batches of decoration is
    /// replaced by the alike batch that holds it in `decoration`, and what has no such batch is as this list has it.
    void withDecorationOf(const DrawList& decoration, DrawList& into) const;
    /// Joins areas that lie nearer each other than `nearness`, then those whose join grows least, until only `most`
    /// are left.
    static std::vector<Rect> gathered(std::vector<Rect> areas, float nearness = 24, std::size_t most = 8);

private:
    struct Level {
        Clip outer;
        std::size_t firstBatch = 0;
        std::size_t firstVertex = 0;
    };

    bool isInvisible(const Paint& paint) const;
    Vertex* append(const Paint& paint, int count, bool shrunk);

    Size mView;
    float mPixelsPerUnit = 1;
    Clip mClip;
    std::vector<Level> mLevels;
    std::vector<Batch> mBatches;
    std::vector<Vertex> mVertices;
    std::size_t mVertexCount = 0;
    bool mAmbient = false;
    bool mTellsDecoration = true;
};
