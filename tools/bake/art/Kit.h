#pragma once

#include <memory>

#include "art/Expression.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace bake {

/// A name with its key=value arguments: a template to draw, a particle preset, an armature's part.
struct Layer {
    std::string name;
    Variables arguments;
};

struct Drawing {
    int width = 0;
    int height = 0;
    std::string svg;
    Location where;
};

/// The palette and every template in the SVG files below art/. Templates share one set of names.
class Kit {
public:
    struct Template {
        const tinyxml2::XMLElement* element;
        Location where;
    };

    explicit Kit(const fs::path& sources);
    ~Kit();

    const Palette& palette() const { return mPalette; }
    const Template& find(const std::string& name, const Location& where) const;
    /// Expands the layers, first to last, into one plain SVG document.
    Drawing draw(int width, int height, const std::vector<Layer>& layers, const Location& where) const;

private:
    void loadTemplates(const fs::path& file);

    Palette mPalette;
    std::vector<std::unique_ptr<tinyxml2::XMLDocument>> mDocuments;
    std::map<std::string, Template> mTemplates;
};

}  // namespace bake
