/*
 * Finds the parts of an image that show nothing and cuts quads so that those parts are not drawn.
 * Coverage::of marks the shown cells in a coarse and a fine grid, and leaves a grid empty when too
 * little could be skipped. The public split passes through unchanged whatever it cannot cut, and
 * otherwise picks a grid by magnification. The private split then walks the cells under the quad
 * and adds two triangles for each run of shown cells in a row.
 */
#include "render/Coverage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kQuadVertices = 6;

/// Within this of where a parallelogram's fourth corner lies, a quad is one.
constexpr float kSlack = 0.01f;

bool isQuad(std::span<const DrawList::Vertex> quad) {
    // The two triangles are a b c and c b d, so vertices 1 and 4 must match, as must 2 and 3. The
    // size is tested first because the indexing relies on it.
    if (quad.size() != kQuadVertices || quad[1] != quad[4] || quad[2] != quad[3]) return false;
    const DrawList::Vertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[5];
    // With a at (0, 0), b at (10, 0) and c at (0, 4), d must lie at (10, 4). split places its
    // pieces from a, b and c alone, so any other shape would come out changed.
    const Vec2 fourth = b.position + c.position - a.position;
    const bool isParallelogram =
        std::abs(fourth.x - d.position.x) < kSlack && std::abs(fourth.y - d.position.y) < kSlack;
    // split gives its pieces the first corner's color, which would flatten a gradient.
    const bool isOneColor = a.color == b.color && a.color == c.color && a.color == d.color;
    // Texels change along the quad's two edges alone, as they do across an upright source rectangle.
    const bool isUpright = a.texel.x == c.texel.x && b.texel.x == d.texel.x && a.texel.y == b.texel.y &&
                           c.texel.y == d.texel.y && a.texel.x != b.texel.x && a.texel.y != c.texel.y;
    // A mirrored quad passes, since its texels need only differ along each edge. That difference
    // is also what split divides by.
    return isParallelogram && isOneColor && isUpright;
}

}  // namespace

Coverage::Cells Coverage::Cells::of(const Image& image, int size) {
    Cells cells{.size = size};
    // Rounded up, so a partial cell counts: 100 texels in cells of 32 make 4 columns, the last
    // only 4 texels wide.
    const int columns = (image.width + size - 1) / size;
    const int rows = (image.height + size - 1) / size;
    // This return and the later one leave the grid without columns or rows, so quads are not cut
    // by it.
    if (columns < 2 || rows < 2) return cells;
    std::vector<bool> shows(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* texel = image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x, texel += 4) {
            // A texel with color but no alpha counts as shown, since some blend functions still
            // add its color.
            if ((texel[0] | texel[1] | texel[2] | texel[3]) == 0) continue;
            // The texel and its neighbours' cells.
            for (int row = std::max(y - 1, 0) / size; row <= std::min(y + 1, image.height - 1) / size; ++row) {
                for (int column = std::max(x - 1, 0) / size; column <= std::min(x + 1, image.width - 1) / size;
                     ++column) {
                    // Linear filtering reaches into the next texel, so skipping a cell that
                    // borders a shown one could clip a soft edge. With cells of 8, texel 8 marks
                    // columns 0 and 1.
                    shows[static_cast<std::size_t>(row * columns + column)] = true;
                }
            }
        }
    }
    // At least a quarter of the cells must be empty: of 16, 4 keep the grid and 3 do not.
    if (std::count(shows.begin(), shows.end(), false) * 4 < static_cast<long>(shows.size())) return cells;
    cells.columns = columns;
    cells.rows = rows;
    cells.shows = std::move(shows);
    return cells;
}

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    coverage.mWidth = image.width;
    coverage.mHeight = image.height;
    coverage.mCells = Cells::of(image, kCell);
    coverage.mFineCells = Cells::of(image, kFineCell);
    return coverage;
}

void Coverage::split(std::span<const DrawList::Vertex> quad, std::vector<DrawList::Vertex>& out) const {
    if (isWhole() || !isQuad(quad)) {
        out.insert(out.end(), quad.begin(), quad.end());
        return;
    }
    const float texels = std::abs(quad[1].texel.x - quad[0].texel.x) * mWidth;
    // Length drawn per texel along the first edge: 300 units showing 100 texels give 3. isQuad has
    // ruled out an edge without texels.
    const float magnified = (quad[1].position - quad[0].position).length() / texels;
    // The fine grid follows the shape more closely but can yield more vertices, so it is used only
    // from kFineFrom upwards.
    const Cells& cells = mFineCells.isWhole() || magnified < kFineFrom ? mCells : mFineCells;
    if (cells.isWhole()) {
        out.insert(out.end(), quad.begin(), quad.end());
        return;
    }
    split(cells, quad, out);
}

void Coverage::split(const Cells& cells, std::span<const DrawList::Vertex> quad,
                     std::vector<DrawList::Vertex>& out) const {
    // The quad's corner at its first texel, and how the place and the texel move along its two edges.
    const DrawList::Vertex& origin = quad[0];
    const Vec2 across = quad[1].position - origin.position;
    const Vec2 down = quad[2].position - origin.position;
    const float left = origin.texel.x * mWidth, right = quad[1].texel.x * mWidth;
    const float first = origin.texel.y * mHeight, last = quad[2].texel.y * mHeight;
    // Maps a place in the image back onto the quad. With left 0 and right 64, x = 16 lies at u =
    // 0.25; mirrored, with left 64 and right 0, at 0.75.
    const auto at = [&](float x, float y) {
        const float u = (x - left) / (right - left);
        const float v = (y - first) / (last - first);
        return DrawList::Vertex{origin.position + across * u + down * v, {x / mWidth, y / mHeight}, origin.color};
    };
    const float lowX = std::min(left, right), highX = std::max(left, right);
    const float lowY = std::min(first, last), highY = std::max(first, last);
    const int firstColumn = std::clamp(static_cast<int>(lowX) / cells.size, 0, cells.columns - 1);
    // A quad that ends at the image's edge would name a column too many: 128 / 32 is 4 where the
    // last is 3.
    const int lastColumn = std::clamp(static_cast<int>(std::ceil(highX)) / cells.size, 0, cells.columns - 1);
    const int firstRow = std::clamp(static_cast<int>(lowY) / cells.size, 0, cells.rows - 1);
    const int lastRow = std::clamp(static_cast<int>(std::ceil(highY)) / cells.size, 0, cells.rows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float top = std::max(lowY, static_cast<float>(row * cells.size));
        const float bottom = std::min(highY, static_cast<float>((row + 1) * cells.size));
        // A quad that ends exactly on a cell border takes in the row beyond it, where nothing is
        // left to draw.
        if (top >= bottom) continue;
        for (int column = firstColumn; column <= lastColumn;) {
            if (!cells.at(column, row)) {
                ++column;
                continue;
            }
            // Neighbouring shown cells become one piece, which saves vertices; `column` ends on
            // the first cell after the run.
            const int start = column;
            while (column <= lastColumn && cells.at(column, row)) ++column;
            const float from = std::max(lowX, static_cast<float>(start * cells.size));
            const float to = std::min(highX, static_cast<float>(column * cells.size));
            if (from >= to) continue;
            // In the quad's own order: the first texel's corner, then along, then down.
            const float x0 = left < right ? from : to, x1 = left < right ? to : from;
            const float y0 = first < last ? top : bottom, y1 = first < last ? bottom : top;
            const DrawList::Vertex a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
            // The same vertex order as the incoming quad, so the pieces keep its winding even when
            // its texels are mirrored.
            out.insert(out.end(), {a, b, c, c, b, d});
        }
    }
}
