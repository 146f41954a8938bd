/*
 * Gives a test a scene and an empty asset folder, so that files it writes are found as the game's
 * own assets. A test writes its files, lets the scene load them, and then checks the corners drawn
 * or the bad assets logged.
 */
#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "Process.h"
#include "Stage.h"
#include "core/Log.h"
#include "io/Files.h"
#include "render/DrawList.h"
#include "render/Image.h"

/// A stage whose assets the test writes itself. "dot.png" is white, 20 wide and 10 high.
class AssetStage : public Stage {
protected:
    AssetStage() {
        Files::setRoots(folder.path(), folder.path());
        Image dot(20, 10);
        std::ranges::fill(dot.pixels, 255);
        write("dot.png", dot.encodePng());
    }

    void write(const std::string& path, std::string_view content) {
        EXPECT_TRUE(Files::write(folder.path() + path, content));
    }

    /// The corners of everything that the scene draws.
    static std::vector<DrawList::Vertex> drawn() {
        DrawList list;
        Director::get().collect(list);
        // Copied out, because the list ends with this call.
        return {list.getVertices().begin(), list.getVertices().end()};
    }

    static Rect drawnBounds() {
        // Starts inside out, so that the first vertex sets both corners. If nothing is drawn it
        // stays so, and the size is negative.
        Vec2 low(1e9, 1e9), high(-1e9, -1e9);
        for (const auto& vertex : drawn()) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return {low, Size(high.x - low.x, high.y - low.y)};
    }

    static void expectNear(const Rect& actual, const Rect& expected, float tolerance = 0.1f) {
        EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
        EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
        EXPECT_NEAR(actual.maxX(), expected.maxX(), tolerance);
        EXPECT_NEAR(actual.maxY(), expected.maxY(), tolerance);
    }

    static void expectReported(const std::string& path) {
        EXPECT_THAT(Log::takeBadAssets(), testing::Contains(testing::StartsWith(path + ": ")));
    }

    // As a member it exists before the constructor's body makes it the root.
    TemporaryFolder folder;
};
