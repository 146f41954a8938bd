#pragma once

#include <map>

#include "jobs/Source.h"

namespace bake {

/// Channels run from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    Color mixed(const Color& other, double share) const;
    Color hueTurned(double degrees) const;
    /// "#rrggbb", or "#rrggbbaa" if not opaque.
    std::string text() const;
};

/// Named colours, from "name = #rrggbb" lines.
class Palette {
public:
    void load(const fs::path& file);
    bool has(const std::string& name) const { return mColors.contains(name); }
    /// Takes a name, a name with an opacity ("cyan/0.5"), "none", "#rgb", "#rrggbb" or "#rrggbbaa".
    Color color(const std::string& text, const Location& where) const;

private:
    std::map<std::string, Color> mColors;
};

}  // namespace bake
