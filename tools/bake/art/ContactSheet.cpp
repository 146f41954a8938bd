/*
 * Renders a manifest's selected pictures at reduced size onto one captioned image. The cells are
 * read first, then rasterised in parallel, laid out in rows, and painted over an SVG backdrop that
 * holds the tiles and captions. One list of cells passes through these steps and is filled in on
 * the way. The layout has to come before the backdrop and the painting, since both use the
 * positions it sets.
 */
#include "art/ContactSheet.h"

#include <optional>

#include <fmt/format.h>

#include "art/Canvas.h"
#include "art/Manifest.h"
#include "jobs/Runner.h"

namespace bake {
namespace {

constexpr int kWidth = 1600;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 30;
constexpr int kLetterWidth = 7;
constexpr double kMaxSide = 440;

struct Cell {
    std::string path;
    Drawing drawing;
    int x = 0;
    int y = 0;
    // Empty until the cell's job has rendered it. A job that catches an Error leaves it empty and
    // fills `error` instead.
    std::optional<Canvas> pixels;
    std::string error;

    // Fits the longer side into kMaxSide without ever enlarging: 880x220 gets 0.5 and becomes
    // 440x110, while 100x50 stays as it is.
    double scale() const { return std::min(1.0, kMaxSide / std::max(drawing.width, drawing.height)); }
    int width() const { return static_cast<int>(drawing.width * scale()); }
    int height() const { return static_cast<int>(drawing.height * scale()); }
};

/// Fills rows from left to right and gives the height of the sheet.
int arrange(std::vector<Cell>& cells) {
    int x = kGap;
    int y = kGap;
    // An empty list thus still gives a sheet 24 pixels high.
    int bottom = 2 * kGap;
    for (Cell& cell : cells) {
        // A long path needs more room than a small picture: 80 characters at 7 pixels reserve 560.
        // The width is an estimate, as no text is measured here.
        const int width = std::max(cell.width(), kLetterWidth * static_cast<int>(cell.path.size()));
        // Cells 440 wide start at 12, 464 and 916. A fourth would run from 1368 to 1808, past
        // 1600, so it opens a new row.
        if (x + width > kWidth) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += width + kGap;
        // The tallest cell so far decides where the next row begins, so rows do not overlap.
        bottom = std::max(bottom, y + cell.height() + kCaptionHeight + kGap);
    }
    return bottom;
}

Drawing backdrop(const std::vector<Cell>& cells, int height) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="13" )"
                                  R"(font-family="Quicksand" font-weight="bold">)"
                                  R"(<rect width="100%" height="100%" fill="#0e0a2e"/>)",
                                  kWidth, height);
    for (const Cell& cell : cells) {
        const int bottom = cell.y + cell.height();
        // Both caption baselines, 14 and 27 below the picture, lie within the 30 pixels of
        // kCaptionHeight. The size shown is the drawing's own, not the reduced one.
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#171240"/>)"
                           R"(<text x="{0}" y="{4}" fill="#a8d4ff">{5}</text>)"
                           R"(<text x="{0}" y="{6}" fill="#6f68ad" font-size="11">{7}x{8}</text>)",
                           cell.x, cell.y, cell.width(), cell.height(), bottom + 14, escapeXml(cell.path), bottom + 27,
                           cell.drawing.width, cell.drawing.height);
    }
    return {kWidth, height, svg + "</svg>"};
}

std::vector<Cell> readCells(const fs::path& sources, const fs::path& manifest, std::string_view wanted) {
    const Kit kit(sources);
    Plan plan(sources);
    std::vector<Cell> cells;
    for (const Statement& statement : readManifest(manifest, kit.palette(), plan)) {
        const bool isFrame = statement.words[0] == "frame";
        if (isFrame || statement.isPicture()) {
            statement.expect(isFrame ? "frame NAME SIZE TEMPLATE ..." : "PATH SIZE TEMPLATE ...");
            // `isFrame` doubles as the index: a picture's path is word 0, a frame's name is word 1
            // after the keyword. An empty `wanted` matches every path.
            if (const std::string& path = statement.words[isFrame]; path.find(wanted) != path.npos) {
                cells.push_back({path, statement.draw(kit)});
            }
        }
    }
    if (!plan.errors().empty()) {
        throw std::runtime_error(plan.errors().front());
    }
    return cells;
}

}  // namespace

void writeContactSheet(const fs::path& sources, const fs::path& manifest, const fs::path& output,
                       std::string_view wanted) {
    std::vector<Cell> cells = readCells(sources, manifest, wanted);
    // Each job writes to its own cell only and the vector keeps its size meanwhile, so no lock is
    // needed.
    inParallel(cells.size(), [&](size_t index) {
        try {
            cells[index].pixels.emplace(cells[index].drawing);
        } catch (const Error& error) {
            cells[index].error = error.what();
        }
    });
    const int height = arrange(cells);
    Canvas sheet(backdrop(cells, height));
    for (const Cell& cell : cells) {
        if (!cell.pixels) {
            // Failures wait until here, so the first failing cell in list order is reported,
            // whichever job failed first.
            throw std::runtime_error(cell.error);
        }
        sheet.draw(*cell.pixels, cell.x, cell.y, cell.scale());
    }
    sheet.save(output);
}

}  // namespace bake
