// A mostly empty picture is drawn only where it shows something, and exactly as it would be drawn whole there.
#include "render/Coverage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "scene/Sprite.h"

namespace {

/// Transparent but for the texels in `shown`, which are red.
Image pictureWith(int width, int height, const std::vector<std::pair<int, int>>& shown) {
    Image image(width, height);
    for (const auto& [x, y] : shown) {
        std::uint8_t* texel = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        texel[0] = texel[3] = 255;
    }
    return image;
}

/// The area of the texels that `vertices` cover, quad by quad.
float texelArea(const std::vector<DrawList::Vertex>& vertices, Size size) {
    float area = 0;
    for (std::size_t quad = 0; quad + 6 <= vertices.size(); quad += 6) {
        const Vec2 a = vertices[quad].texel, d = vertices[quad + 5].texel;
        area += std::abs((d.x - a.x) * size.width * (d.y - a.y) * size.height);
    }
    return area;
}

TEST(Coverage, KeepsTheCellsOfEveryTexelShownAndTheirNeighboursAcrossOneTexel) {
    // Cells of 32: a texel inside cell (1, 1) alone, and one on the edge between cells (2, 0) and (3, 0).
    const Image image = pictureWith(160, 128, {{40, 40}, {96, 0}});
    const Coverage coverage = Coverage::of(image);
    ASSERT_FALSE(coverage.isWhole());

    DrawList list({1000, 1000});
    const RefPtr<Texture> texture = Texture::fromImage(image);
    list.addQuad({}, {0, 0, 160, 128}, {texture.get(), Color::White});
    std::vector<DrawList::Vertex> drawn;
    coverage.split(list.getVertices(), drawn);
    // Cell (1, 1), and cells (2, 0) and (3, 0) as one run.
    EXPECT_EQ(drawn.size(), 12u);
    EXPECT_FLOAT_EQ(texelArea(drawn, Size(image.width, image.height)), 3 * 32 * 32);
}

TEST(Coverage, LeavesPicturesThatShowMostOfThemselvesAndOtherShapesWhole) {
    const auto piecesAtItsSize = [](const Image& image) {
        const RefPtr<Texture> texture = Texture::fromImage(image);
        DrawList list({1000, 1000});
        list.addQuad({}, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)},
                     {texture.get(), Color::White});
        std::vector<DrawList::Vertex> drawn;
        Coverage::of(image).split(list.getVertices(), drawn);
        return drawn.size() / 6;
    };
    // Of 16 cells, 13 show something.
    std::vector<std::pair<int, int>> most;
    for (int cell = 0; cell < 13; ++cell) most.emplace_back(cell % 4 * 32 + 16, cell / 4 * 32 + 16);
    EXPECT_EQ(piecesAtItsSize(pictureWith(128, 128, most)), 1u);
    most.pop_back();
    // Three rows of cells, a run each.
    EXPECT_EQ(piecesAtItsSize(pictureWith(128, 128, most)), 3u);
    EXPECT_EQ(piecesAtItsSize(pictureWith(32, 256, {})), 1u);
    std::vector<std::pair<int, int>> all;
    for (int texel = 0; texel < 128 * 128; ++texel) all.emplace_back(texel % 128, texel / 128);
    EXPECT_TRUE(Coverage::of(pictureWith(128, 128, all)).isWhole());

    const Coverage coverage = Coverage::of(pictureWith(128, 128, {{16, 16}}));
    DrawList list({1000, 1000});
    const RefPtr<Texture> texture = Texture::fromImage(pictureWith(128, 128, {{16, 16}}));
    const Vec2 fan[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Vec2 sources[] = {{0, 0}, {128, 0}, {128, 128}, {0, 128}};
    list.addFan({}, fan, {texture.get(), Color::White}, sources);
    std::vector<DrawList::Vertex> drawn;
    coverage.split(list.getVertices(), drawn);
    EXPECT_EQ(drawn.size(), 6u);
}

TEST(Coverage, EachPieceLiesWhereTheWholeQuadPutsItsTexels) {
    const Image image = pictureWith(256, 192, {{10, 10}, {200, 100}, {130, 180}, {131, 180}});
    const Coverage coverage = Coverage::of(image);
    const RefPtr<Texture> texture = Texture::fromImage(image);
    // Turned, stretched and moved; and only a part of the picture, as a sprite frame shows.
    const Affine world{0.8f, 0.6f, -1.2f, 1.6f, 300, 40};
    const Rect area(10, 20, 150, 90);
    const Rect source(5, 8, 230, 180);
    DrawList list({1000, 1000});
    list.addQuad(world, area, {texture.get(), Color(200, 100, 50, 128)}, source);
    std::vector<DrawList::Vertex> drawn;
    coverage.split(list.getVertices(), drawn);
    ASSERT_EQ(drawn.size() % 6, 0u);
    ASSERT_GT(drawn.size(), 6u);

    for (const DrawList::Vertex& vertex : drawn) {
        // Where the whole quad draws that texel: its area's point in proportion to the texel within the source.
        const float u = (vertex.texel.x * image.width - source.minX()) / source.size.width;
        const float v = (source.maxY() - vertex.texel.y * image.height) / source.size.height;
        const Vec2 expected = world.apply(Vec2(area.minX() + u * area.size.width, area.minY() + v * area.size.height));
        EXPECT_NEAR(vertex.position.x, expected.x, 1e-3);
        EXPECT_NEAR(vertex.position.y, expected.y, 1e-3);
        EXPECT_GE(vertex.texel.x * image.width, source.minX() - 1e-3);
        EXPECT_LE(vertex.texel.x * image.width, source.maxX() + 1e-3);
        EXPECT_EQ(vertex.color, list.getVertices()[0].color);
    }
    // Cells (0, 0), (6, 3) and (4, 5), and the last two's neighbours across a texel where they lie on an edge; each
    // cut to the source.
    const float kept = texelArea(drawn, Size(image.width, image.height));
    EXPECT_GT(kept, 3 * 20 * 20);
    EXPECT_LT(kept, 8 * 32 * 32);
}

TEST(Coverage, LeavesOutTheEmptyMiddleOfASmallRingOnlyWhereItIsDrawnLarge) {
    // A ring of 200 texels, empty inside 45 of them: too few empty cells of 32 to leave any out.
    std::vector<std::pair<int, int>> ring;
    const auto isInRing = [](int x, int y) {
        const float radius = std::hypot(x + 0.5f - 100, y + 0.5f - 100);
        return radius >= 45 && radius < 100;
    };
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (isInRing(x, y)) ring.emplace_back(x, y);
        }
    }
    const Image image = pictureWith(200, 200, ring);
    const Coverage coverage = Coverage::of(image);
    const RefPtr<Texture> texture = Texture::fromImage(image);
    const auto drawnAt = [&](float side) {
        DrawList list({3000, 3000});
        list.addQuad({}, {0, 0, side, side}, {texture.get(), Color::White});
        std::vector<DrawList::Vertex> drawn;
        coverage.split(list.getVertices(), drawn);
        return drawn;
    };
    EXPECT_EQ(drawnAt(200).size(), 6u);
    EXPECT_EQ(drawnAt(390).size(), 6u);

    const std::vector<DrawList::Vertex> large = drawnAt(2000);
    ASSERT_GT(large.size(), 6u);
    EXPECT_LT(texelArea(large, Size(200, 200)), 0.85f * 200 * 200);
    // Every texel of the ring lies in a piece, and so does the smooth edge that it casts half a texel beyond; the
    // middle lies in none.
    const auto isDrawn = [&large](float x, float y) {
        for (std::size_t quad = 0; quad + 6 <= large.size(); quad += 6) {
            const Vec2 a = large[quad].texel * 200, d = large[quad + 5].texel * 200;
            if (x >= std::min(a.x, d.x) && x <= std::max(a.x, d.x) && y >= std::min(a.y, d.y) &&
                y <= std::max(a.y, d.y)) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [x, y] : ring) {
        for (const float edge : {-0.4f, 1.4f}) {
            const float across = std::clamp(x + edge, 0.0f, 200.0f), down = std::clamp(y + edge, 0.0f, 200.0f);
            ASSERT_TRUE(isDrawn(across, y + 0.5f) && isDrawn(x + 0.5f, down)) << x << ", " << y;
        }
    }
    EXPECT_FALSE(isDrawn(100, 100));
    EXPECT_FALSE(isDrawn(100, 70));
}

using SparsePicture = Canvas;

TEST_F(SparsePicture, ShowsTheSmoothEdgeOfATexelThatLiesOnACellsEdge) {
    // One column of red texels, the first of the second column of cells; drawn eight times as large, so that the
    // smooth edge that it casts into the first cell is four pixels wide.
    std::vector<std::pair<int, int>> column;
    for (int y = 0; y < 128; ++y) column.emplace_back(32, y);
    const std::string picture = writeFile("veil.png", pictureWith(128, 128, column).encodePng());
    Sprite* veil = put(Sprite::create(picture), {-206, -300});
    veil->setScale(8);
    const Image shown = Snapshot::ofScene();
    const auto redAt = [&shown](int x) { return shown.at(x, 50).r; };
    // Texel 32's weight is 0.19 at pixel 47 and 0.31 at pixel 48, in the first cell; full at pixel 53.
    EXPECT_EQ(redAt(44), 0);
    EXPECT_NEAR(redAt(47), 48, 4);
    EXPECT_NEAR(redAt(48), 80, 4);
    EXPECT_NEAR(redAt(53), 239, 4);
}

}  // namespace
