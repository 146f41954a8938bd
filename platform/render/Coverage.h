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

    /// Whole, so that everything is drawn, unless the picture is at least two cells wide and high and a quarter of its
    /// cells show nothing.
    static Coverage of(const Image& image);

    bool isWhole() const { return mShows.empty(); }
    /// Appends the quads that draw `quad` (six vertices, laid out as DrawList lays out a quad) where the picture shows
    /// anything: for each row of cells, a quad for each run of cells that show something. A quad of any other layout
    /// is appended as it is.
    void split(std::span<const DrawList::Vertex> quad, std::vector<DrawList::Vertex>& out) const;

private:
    bool shows(int column, int row) const { return mShows[static_cast<std::size_t>(row * mColumns + column)]; }

    int mWidth = 0;
    int mHeight = 0;
    int mColumns = 0;
    int mRows = 0;
    std::vector<bool> mShows;
};
