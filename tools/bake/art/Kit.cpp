/*
 * Loads the palettes and SVG templates below the art folder on construction and finds templates by
 * name. The parsed documents are kept as long as the kit, because the template entries point to
 * elements inside them.
 */
#include "art/Kit.h"

#include <fmt/format.h>
#include <tinyxml2.h>

namespace bake {

Kit::Kit(const fs::path& sources) {
    for (const fs::path& file : listFiles(sources / "art", ".palette")) {
        mPalette.load(file);
    }
    for (const fs::path& file : listFiles(sources / "art", ".svg")) {
        loadTemplates(file);
    }
}

// Defined here, where XMLDocument is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
Kit::~Kit() = default;

void Kit::loadTemplates(const fs::path& file) {
    // Held by pointer, so a document stays in place when the vector grows.
    auto& document = *mDocuments.emplace_back(std::make_unique<tinyxml2::XMLDocument>());
    if (document.Parse(readFile(file).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        throw Error({file.string(), document.ErrorLineNum()}, fmt::format("malformed XML ({})", document.ErrorName()));
    }
    for (auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const Location where{file.string(), element->GetLineNum()};
        const char* name = element->Attribute("id");
        if (std::string_view(element->Name()) != "template" || !name) {
            throw Error(where, "expected <template id=\"...\">");
        }
        // Leaves an earlier entry untouched, so the message can name where the template was first
        // defined.
        if (const auto [held, added] = mTemplates.emplace(name, Template{element, where}); !added) {
            throw Error(where, fmt::format("template '{}' is already defined at {}", name, held->second.where.text()));
        }
    }
}

const Kit::Template& Kit::find(const std::string& name, const Location& where) const {
    const auto found = mTemplates.find(name);
    if (found == mTemplates.end()) {
        throw Error(where, fmt::format("unknown template '{}'", name));
    }
    return found->second;
}

}  // namespace bake
