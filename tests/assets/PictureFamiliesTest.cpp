// The members of a family of pictures tell apart by outline: a player who cannot tell the colours apart still sees
// which gun or which skin is which.
#include <filesystem>
#include <numeric>

#include <fmt/format.h>

#include "io/Files.h"
#include "platform/Stage.h"
#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

using PictureFamiliesTest = Stage;

/// Where a picture is more than half opaque.
struct Outline {
    // Kept for the failure messages, which have to name the pictures that look alike.
    std::string path;
    int width = 0;
    // One entry per pixel, row by row; the height follows from its size and the width.
    std::vector<bool> solid;
};

Outline outlineOf(const std::string& path) {
    const Image image = Image::decode(Files::read(Files::getAssetPath() + path, Files::kTextLimit).value_or(""));
    EXPECT_FALSE(image.isEmpty()) << path;
    Outline outline{.path = path, .width = image.width};
    // Visits the fourth byte of each pixel, its opacity, and skips the colours, so recolouring a
    // picture leaves its outline unchanged. 128 is the lowest value that counts as solid.
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        outline.solid.push_back(image.pixels[i] > 127);
    }
    return outline;
}

/// The share of their union that two outlines of one size have in common.
double overlap(const Outline& a, const Outline& b) {
    // Equal widths and equal pixel counts mean equal heights. Pictures of different sizes share
    // nothing by this measure and are never joined directly.
    if (a.width != b.width || a.solid.size() != b.solid.size()) return 0;
    int both = 0;
    int either = 0;
    for (size_t i = 0; i < a.solid.size(); ++i) {
        both += a.solid[i] && b.solid[i];
        either += a.solid[i] || b.solid[i];
    }
    // With 90 pixels in both and 100 in either the share is 0.9. Two fully transparent pictures
    // count as identical instead of dividing by zero.
    return either == 0 ? 1 : double(both) / either;
}

/// Pictures joined whenever two overlap by more than 85 % of their union, and by whatever joins those. Each group is
/// a sorted list of indices.
std::vector<std::vector<size_t>> groupsOf(const std::vector<Outline>& outlines, std::string& report) {
    std::vector<size_t> root(outlines.size());
    std::iota(root.begin(), root.end(), 0);
    // Follows the links up to the picture that stands for the group, and shortens the path on the
    // way. A picture that links to itself is such a representative.
    const auto find = [&](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (size_t i = 0; i < outlines.size(); ++i) {
        for (size_t j = i + 1; j < outlines.size(); ++j) {
            if (const double shared = overlap(outlines[i], outlines[j]); shared > 0.85) {
                // Links the representatives, not the pictures, so whole groups merge. If a joins b
                // and b joins c, all three end up together even when a and c overlap by less than
                // 85 %.
                root[find(j)] = find(i);
                report += fmt::format("{} ~ {}: {:.2f}\n", outlines[i].path, outlines[j].path, shared);
            }
        }
    }
    std::map<size_t, std::vector<size_t>> groups;
    // Indices are added in rising order, which keeps each group sorted; the tile skin test relies
    // on that.
    for (size_t i = 0; i < outlines.size(); ++i) groups[find(i)].push_back(i);
    std::vector<std::vector<size_t>> result;
    for (auto& [_, members] : groups) result.push_back(std::move(members));
    return result;
}

// Takes the number between prefix and suffix: gun_12.png gives 12, while gun_12_b.png is left out
// because of the letters in between.
std::vector<int> numbersOf(const std::string& folder, const std::string& prefix, const std::string& suffix) {
    std::vector<int> numbers;
    for (const fs::path& file : fs::directory_iterator(Files::getAssetPath() + folder)) {
        const std::string name = file.filename();
        if (name.starts_with(prefix) && name.ends_with(suffix)) {
            const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
            if (!middle.empty() && std::ranges::all_of(middle, [](char c) { return c >= '0' && c <= '9'; }))
                numbers.push_back(std::stoi(middle));
        }
    }
    // A folder is listed in no particular order.
    std::ranges::sort(numbers);
    return numbers;
}

TEST_F(PictureFamiliesTest, MostGunsHaveAnOutlineOfTheirOwn) {
    std::vector<Outline> guns;
    for (const int gun : numbersOf("gun", "gun_", ".png")) {
        guns.push_back(outlineOf(fmt::format("gun/gun_{}.png", gun)));
    }
    ASSERT_EQ(guns.size(), 29u);
    std::string report;
    // With 29 guns and at least 20 groups, a few may still resemble each other; the report then
    // lists each pair that does.
    EXPECT_GE(groupsOf(guns, report).size(), 20u) << report;
}

TEST_F(PictureFamiliesTest, EachTileSkinIsOneOutlineForItsThreeColours) {
    std::vector<Outline> tiles;
    const std::vector<int> skins = numbersOf("gameSc", "", "_yx_pic_1.png");
    ASSERT_EQ(skins.size(), 25u);
    for (const int skin : skins) {
        for (int colour = 1; colour <= 3; ++colour) {
            // Three pictures per skin in a row, so the skin at position k has the indices 3k, 3k +
            // 1 and 3k + 2.
            tiles.push_back(outlineOf(fmt::format("gameSc/{}_yx_pic_{}.png", skin, colour)));
        }
    }
    std::string report;
    const auto groups = groupsOf(tiles, report);
    // Fewer groups than skins would mean that two skins look alike, more that one skin changes its
    // shape with the colour.
    ASSERT_EQ(groups.size(), skins.size()) << report;
    for (const auto& group : groups) {
        ASSERT_EQ(group.size(), 3u) << tiles[group[0]].path << "\n" << report;
        // In a sorted group of three, a first index divisible by 3 and a last one 2 higher mean
        // one skin's own pictures: 6, 7, 8 pass, while 5, 6, 7 would mix two skins.
        EXPECT_TRUE(group[0] % 3 == 0 && group[2] - group[0] == 2) << tiles[group[0]].path << "\n" << report;
    }
}

}  // namespace
