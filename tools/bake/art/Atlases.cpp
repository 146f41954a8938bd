/*
 * Lays several drawings out in one picture and plans the job that writes it with a text file
 * describing it. planFont() sets one cell per letter in a single row, planSheet() fills rows with
 * frames, and both hand their cells to planAtlas(). Positions and description are settled while
 * planning; the job itself only paints and writes.
 */
#include <fmt/format.h>

#include "art/Canvas.h"
#include "art/Planners.h"
#include "jobs/Documents.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 2048;
// Pixels left free to the right of each frame and below it.
constexpr int kFrameGap = 2;

struct Cell {
    Drawing drawing;
    int x;
    int y;
};

// "a/digits.txt" gives "a/digits.png".
std::string pictureOf(const std::string& path) {
    return fs::path(path).replace_extension(".png");
}

/// Bakes the cells into one picture, beside the file `path` that describes them.
void planAtlas(const std::string& path, std::string description, std::vector<Cell> cells, const Location& where,
               Plan& plan) {
    if (cells.empty()) {
        throw Error(where, fmt::format("'{}' would be empty", path));
    }
    // The description is an output as well, so a change in it alone, such as another spacing, must
    // change the hash.
    Hash hash = Hash().add(Canvas::kVersion).add(description);
    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        hash.add(cell.drawing.svg);
        // The picture is just large enough for its cells: one at x 0 of width 30 and one at x 32
        // of width 20 give a width of 52.
        width = std::max(width, cell.x + cell.drawing.width);
        height = std::max(height, cell.y + cell.drawing.height);
    }
    // Everything is captured by copy, since the job runs after the locals here are gone. `outputs`
    // follows the order of the list: description first, picture second.
    plan.add({where, {outputOf(path), outputOf(pictureOf(path))}, hash, [=](const std::vector<fs::path>& outputs) {
                  Canvas canvas(width, height);
                  for (const Cell& cell : cells) {
                      canvas.draw(cell.drawing, cell.x, cell.y);
                  }
                  writeFile(outputs[0], description);
                  canvas.save(outputs[1]);
              }});
}

std::string takeArgument(Layer& layer, const std::string& key, std::string fallback) {
    // Takes the argument out of the layer, so it is no longer there when the layer is drawn.
    const auto given = layer.arguments.extract(key);
    return given ? given.mapped() : fallback;
}

}  // namespace

void planFont(const Block& block, Art& art) {
    // A copy, because arguments are removed from it and the text is set anew for each letter.
    Statement glyph = block.head;
    glyph.expect("font PATH SIZE TEMPLATE ...");
    const std::string letters = takeArgument(glyph.layers[0], "letters", "0123456789");
    const double spacing = parseNumber(takeArgument(glyph.layers[0], "spacing", "0"), glyph.where);

    std::vector<Cell> cells;
    int x = 0;
    for (const char letter : letters) {
        // Every layer gets the letter, so that stacked layers show the same one.
        for (Layer& layer : glyph.layers) {
            layer.arguments["text"] = letter;
        }
        cells.push_back({glyph.draw(art.kit), x, 0});
        // Letters stand side by side without a gap: widths of 40, 20 and 40 put them at 0, 40 and
        // 60.
        x += cells.back().drawing.width;
    }
    const std::string& path = glyph.words[1];
    const std::string description = fmt::format("strip {} {}\nspacing {}\n", pictureOf(path), letters, spacing);
    planAtlas(path, description, std::move(cells), glyph.where, art.plan);
}

void planSheet(const Block& block, Art& art) {
    block.head.expect("sheet PATH");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* frames = startPropertyList(document, "dict");
    std::vector<Cell> cells;
    int x = 0;
    int y = 0;
    int nextRow = 0;
    for (const Statement& frame : block.members) {
        frame.expect("frame NAME SIZE TEMPLATE ...");
        const Drawing drawing = frame.draw(art.kit);
        // Frames of 1000x100 and 1000x150 go to x 0 and x 1002. A third of width 600 would start
        // at 2004 and pass 2048, so it moves to x 0, y 152. A frame wider than a sheet is not
        // split but widens the picture.
        if (x + drawing.width > kSheetWidth) {
            x = 0;
            y = nextRow;
        }
        cells.push_back({drawing, x, y});
        addPropertyString(*frames, frame.words[1], fmt::format("{} {} {} {}", x, y, drawing.width, drawing.height));
        x += drawing.width + kFrameGap;
        // The tallest frame of a row decides where the next row starts.
        nextRow = std::max(nextRow, y + drawing.height + kFrameGap);
    }
    planAtlas(block.head.words[1], printXml(document), std::move(cells), block.head.where, art.plan);
}

}  // namespace bake
