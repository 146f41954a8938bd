// Where a picture shows anything, by cells of its texels, so that a large and mostly empty picture (a veil of rain over
// the whole field) is drawn only where it shows something: under a software rasteriser every pixel of a quad costs,
// whether or not it changes the screen. A cell shows something when a texel within it, or one texel beyond it, is not
// wholly transparent (smooth sampling reads the neighbouring texels too).
#pragma once

#include <span>
#include <vector>

#include "render/DrawList.h"
#include "render/Image.h"

class Coverage {
public:
    static constexpr int kCell = 32;
    /// The cells of a picture drawn at least kFineFrom times its size, where each still spans 16 points or more: a
    /// small glow that grows over the whole field has an empty middle as large as the screen.
    static constexpr int kFineCell = 8;
    static constexpr float kFineFrom = 2;

    /// Whole, so that everything is drawn, unless the picture is at least two cells wide and high and a quarter of its
    /// cells show nothing, at either size of cell.
    static Coverage of(const Image& image);

    bool isWhole() const { return mCells.isWhole() && mFineCells.isWhole(); }
    /// Appends the quads that draw `quad` (six vertices, laid out as DrawList lays out a quad) where the picture shows
    /// anything: for each row of cells, a quad for each run of cells that show something. A quad of any other layout
    /// is appended as it is.
    void split(std::span<const DrawList::Vertex> quad, std::vector<DrawList::Vertex>& out) const;

private:
    struct Cells {
        int size = 0;
        int columns = 0;
        int rows = 0;
        /// Empty where the picture is whole at this size.
        std::vector<bool> shows;

        static Cells of(const Image& image, int size);
        bool isWhole() const { return shows.empty(); }
        bool at(int column, int row) const { return shows[static_cast<std::size_t>(row * columns + column)]; }
    };

    void split(const Cells& cells, std::span<const DrawList::Vertex> quad, std::vector<DrawList::Vertex>& out) const;

    int mWidth = 0;
    int mHeight = 0;
    Cells mCells;
    Cells mFineCells;
};
