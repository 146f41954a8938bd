#pragma once

#include <filesystem>

#include <unistd.h>

#include "core/Log.h"
#include "io/Files.h"
#include "platform/Stage.h"
#include "render/Snapshot.h"

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

/// A stage of 100 x 100 whose pixels can be read back, and a package to put pictures in.
class Canvas : public Stage {
protected:
    static constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kClear{0, 0, 0, 0};

    Canvas() {
        Files::setRoots(mFolder, mFolder);
        Director::get().setWinSize({100, 100});
        Director::get().setFrameSize({100, 100});
    }
    ~Canvas() override { std::filesystem::remove_all(mFolder); }

    std::string writeFile(const std::string& name, std::string_view content) {
        EXPECT_TRUE(Files::write(mFolder + name, content));
        return name;
    }

    /// Rows from the top, of the letters r, g, b, w and '.' for nothing; each letter is a square of `cell` pixels.
    static std::string png(const std::vector<std::string>& rows, int cell = 10) {
        const std::map<char, Color> palette = {{'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', {}}, {'.', kClear}};
        Image image(static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell);
        auto byte = image.pixels.begin();
        for (int i = 0; i < image.width * image.height; ++i) {
            const Color color = palette.at(rows[i / image.width / cell][i % image.width / cell]);
            byte = std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, byte).out;
        }
        return image.encodePng();
    }

    /// Adds the node with its bottom left corner at `corner`.
    template <class T>
    T* put(T* node, Vec2 corner = {}, Node* parent = nullptr) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    /// Draws the scene and compares the pixels at those world points, allowing for rounding.
    static testing::AssertionResult shows(const std::vector<std::pair<Vec2, Color>>& samples) {
        return shows(Snapshot::ofScene(), samples);
    }
    /// The same for a picture of the scene drawn otherwise.
    static testing::AssertionResult shows(const Image& image, const std::vector<std::pair<Vec2, Color>>& samples) {
        for (const auto& [point, wanted] : samples) {
            const Color seen = image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
            const int error = std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g),
                                        std::abs(seen.b - wanted.b), std::abs(seen.a - wanted.a)});
            if (error <= 2) continue;
            return testing::AssertionFailure()
                   << "at " << point.x << ", " << point.y << ": " << testing::PrintToString(seen) << ", not "
                   << testing::PrintToString(wanted);
        }
        return testing::AssertionSuccess();
    }

private:
    std::string mFolder = fmt::format("{}tonvale-canvas-{}/", testing::TempDir(), getpid());
};
