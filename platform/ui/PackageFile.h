#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

/// An XML element of a package.
struct Element {
    std::string tag;
    int line = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;

    /// Null when the element has no such attribute.
    const std::string* find(std::string_view name) const;
    std::string_view get(std::string_view name, std::string_view fallback = {}) const;
};

struct PackageFile {
    std::vector<Element> components;

    /// Throws Malformed. What the elements mean is checked when a component is built.
    static PackageFile parse(std::string_view path, const std::string& text);

    const Element* find(std::string_view component) const;
};

}  // namespace ui
