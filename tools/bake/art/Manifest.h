#pragma once

#include "art/Kit.h"
#include "jobs/Plan.h"

// A manifest has one statement a line: words, then key=value arguments, then further layers after "+". A leading
// "for i=1..3 c=red,green,blue:" repeats the line, and a final backslash continues it.
namespace bake {

struct Statement {
    Location where;
    /// The words before the first argument.
    std::vector<std::string> words;
    /// At least one. The first is named by the last of `words`.
    std::vector<Layer> layers;

    const Variables& arguments() const { return layers.front().arguments; }
    /// Throws unless there are as many words as `form` has before its "...".
    void expect(std::string_view form) const;
    /// Draws the layers at the size that the word before the first template gives as WIDTHxHEIGHT.
    Drawing draw(const Kit& kit) const;
    bool isPicture() const { return words[0].ends_with(".png") || words[0].ends_with(".jpg"); }
};

/// A bad line is left out, and its error kept in the plan.
std::vector<Statement> readManifest(const fs::path& file, const Palette& palette, Plan& plan);

/// Where a manifest's path is baked: in the packaged assets, after "content:" in the content folder, or after
/// "desktop:" among what an install gives the desktop (its icons).
std::string outputOf(const std::string& path);

}  // namespace bake
