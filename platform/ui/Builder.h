#pragma once

#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/PackageFile.h"

namespace ui {

/// Turns the elements of one package into objects, and throws Malformed at the first that makes no sense.
class Builder {
public:
    explicit Builder(std::string_view package) : mPackage(package) {}

    /// Builds into `extension` when there is one.
    Component* build(const Element& definition, Component* extension);

private:
    void fill(Component& component, const Element& element);
    void addObject(Component& parent, const Element& element);
    void addController(Component& component, const Element& element);
    void addTransition(Component& component, const Element& element);
    void setAttributes(Object& object, const Element& element);
    void followPages(Object& object, const Element& element);

    /// With a component that is named by itself turned into its full address.
    std::string valueOf(const std::string& attribute, std::string_view value) const;

    std::string mPackage;
};

}  // namespace ui
