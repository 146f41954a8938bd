/*
 * Copies a package's XML into plain elements that own their strings, because the tinyxml2 document
 * dies at the end of parse(). Lookups afterwards are linear scans in document order.
 */
#include "ui/PackageFile.h"

#include <tinyxml2.h>

#include "anim/FileCache.h"

namespace ui {
namespace {

Element copyOf(const tinyxml2::XMLElement& source) {
    Element element{.tag = source.Name(), .line = source.GetLineNum()};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    // Only child elements are followed, so text between tags is dropped.
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(copyOf(*child));
    }
    return element;
}

}  // namespace

const std::string* Element::find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string_view Element::get(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    // An attribute that is present but empty gives the empty text, not the fallback. The view
    // points into this element and is valid only as long as its string.
    return value ? *value : fallback;
}

PackageFile PackageFile::parse(std::string_view /*path*/, const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        throw Malformed("line {}: not XML", document.ErrorLineNum());
    }
    const auto* root = document.FirstChildElement("package");
    if (!root) throw Malformed("no <package>");
    // The root's own attributes are discarded; its direct children become the components, whatever
    // their tags.
    return {copyOf(*root).children};
}

const Element* PackageFile::find(std::string_view component) const {
    for (const Element& element : components) {
        // Of two components with the same name the first wins.
        if (element.get("name") == component) return &element;
    }
    return nullptr;
}

}  // namespace ui
