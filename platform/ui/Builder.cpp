/*
 * Turns a parsed element tree into live objects. build() takes or makes the component, and fill()
 * works through its elements in a fixed order, calling itself through addObject() for components
 * written inline. Attributes go through each object's own setAttribute(), and those that depend on
 * a controller's page become PageRules. A refused element or attribute ends the build with an
 * exception that gives the line and tag.
 */
#include "ui/Builder.h"

#include <map>

#include "anim/FileCache.h"
#include "anim/Values.h"
#include "ui/Package.h"
#include "ui/PageRule.h"

namespace ui {
namespace {

/// What an attribute returns to when a `when` no longer holds and the object has no value of its own.
const std::string* defaultOf(std::string_view attribute) {
    // Static, because callers get pointers into the map.
    static const std::map<std::string, std::string, std::less<>> kDefaults{
        {"alpha", "1"}, {"at", "0 0"}, {"color", "#ffffff"},  {"picture", ""}, {"rotation", "0"},
        {"scale", "1"}, {"text", ""},  {"touchable", "true"}, {"url", ""},     {"visible", "true"},
    };
    const auto found = kDefaults.find(attribute);
    return found == kDefaults.end() ? nullptr : &found->second;
}

[[noreturn]] void reject(const Element& element, std::string_view problem) {
    throw Malformed("line {}: <{}> {}", element.line, element.tag, problem);
}

bool flagOf(const Element& element, std::string_view name) {
    const auto flag = Values::flag(element.get(name, "false"));
    if (!flag) reject(element, fmt::format("has a bad \"{}\"", name));
    return *flag;
}

// Null for other tags, which makes addObject() go on to `use` and the leaves.
Component* makeComponent(std::string_view tag) {
    if (tag == "component") return make<Component>();
    if (tag == "button") return make<Button>();
    if (tag == "progress") return make<ProgressBar>();
    return nullptr;
}

Object* makeLeaf(std::string_view tag) {
    if (tag == "image") return make<Image>();
    if (tag == "text") return make<Text>();
    if (tag == "loader") return make<Loader>();
    if (tag == "list") return make<List>();
    return nullptr;
}

}  // namespace

Component* Builder::build(const Element& definition, Component* extension) {
    Component* component = extension ? extension : makeComponent(definition.tag);
    if (!component) reject(definition, "is not a component");
    fill(*component, definition);
    return component;
}

// Controllers come first because a `page` attribute looks them up. Children precede the
// component's own attributes, since a button's title is written into a text inside it, and precede
// transitions, whose tracks look up their targets. onConstruct() is last, so it finds all of them;
// an inline component's runs before its parent's.
void Builder::fill(Component& component, const Element& element) {
    for (const Element& child : element.children) {
        if (child.tag == "controller") addController(component, child);
    }
    for (const Element& child : element.children) {
        if (child.tag != "controller" && child.tag != "transition" && child.tag != "when") addObject(component, child);
    }
    setAttributes(component, element);
    component.layOut();
    for (const Element& child : element.children) {
        if (child.tag == "transition") addTransition(component, child);
    }
    component.onConstruct();
}

void Builder::addObject(Component& parent, const Element& element) {
    if (Component* component = makeComponent(element.tag)) {
        // Without a size of its own, an inline component is as large as its parent. It is added
        // before it is filled, because fill() lays it out against that parent.
        component->mFillsParent = true;
        parent.addChild(component);
        fill(*component, element);
        followPages(*component, element);
        return;
    }

    Object* object =
        element.tag == "use" ? Package::createFromUrl(valueOf("src", element.get("src"))) : makeLeaf(element.tag);
    if (!object) reject(element, "cannot be built");
    for (const Element& child : element.children) {
        if (child.tag != "when") reject(child, "does not belong here");
    }
    parent.addChild(object);
    setAttributes(*object, element);
    followPages(*object, element);
}

void Builder::addController(Component& component, const Element& element) {
    const auto pages = Values::split(element.get("pages"));
    // A controller starts on page 0 and reads its name without a check, so there must be one.
    if (pages.empty()) reject(element, "has no pages");
    component.mControllers.push_back(
        makeRef<Controller>(std::string(element.get("name")), std::vector<std::string>(pages.begin(), pages.end())));
}

void Builder::addTransition(Component& component, const Element& element) {
    const auto transition = makeRef<Transition>(std::string(element.get("name")), &component);
    for (const Element& child : element.children) {
        // A track without a target animates the component itself.
        Object* target = child.find("target") ? component.getChild(child.get("target")) : &component;
        if (child.tag != "track" || !target) reject(child, "is not the track of an object");
        Track track;
        for (const auto& [channel, keys] : child.attributes) {
            if (channel != "target" && !track.add(channel, keys)) reject(child, "has a bad \"" + channel + "\"");
        }
        transition->addTrack(target, std::move(track));
    }
    transition->setLooping(flagOf(element, "loop"));
    if (flagOf(element, "autoplay")) transition->play();
    component.mTransitions.push_back(transition);
}

void Builder::setAttributes(Object& object, const Element& element) {
    for (const auto& [name, value] : element.attributes) {
        // followPages() reads `show`, and addObject() has already used the `src` of a `use`.
        if (name == "show" || (name == "src" && element.tag == "use")) continue;
        if (!object.setAttribute(name, valueOf(name, value))) reject(element, "has a bad \"" + name + "\"");
    }
}

// Gathers the cases for one attribute into one rule with one fallback. An object with at="10 0"
// and a `when` with at="50 0" falls back to "10 0"; with no place of its own, to "0 0".
void Builder::followPages(Object& object, const Element& element) {
    std::map<std::string, PageRule> rules;
    if (const std::string* condition = element.find("show")) {
        const std::string hidden = "false";
        // Hidden is the fallback here. A `when` that sets `visible` joins this rule, as
        // try_emplace keeps the existing one.
        rules.try_emplace("visible", object, "visible", &hidden).first->second.addCase(*condition, "true");
    }
    for (const Element& when : element.children) {
        if (when.tag != "when") continue;
        for (const auto& [name, value] : when.attributes) {
            if (name == "page") continue;
            const std::string* own = element.find(name);
            // `center` sets the same coordinates as `at`, so its value is the place to return to.
            if (!own && name == "at") own = element.find("center");
            const std::string resolved = own ? valueOf(name, *own) : std::string();
            PageRule& rule = rules.try_emplace(name, object, name, own ? &resolved : defaultOf(name)).first->second;
            rule.addCase(when.get("page"), valueOf(name, value));
        }
    }
    for (auto& [name, rule] : rules) std::move(rule).start();
}

// In package "shop" a bare "card" becomes the scheme followed by "shop/card". A slash or dot marks
// a value that is already an address or path, which stays as it is.
std::string Builder::valueOf(const std::string& attribute, std::string_view value) const {
    const bool takesComponent = attribute == "src" || attribute == "item" || attribute == "url";
    if (!takesComponent || value.empty() || value.find_first_of("/.") != std::string_view::npos) {
        return std::string(value);
    }
    return fmt::format("{}{}/{}", Package::kScheme, mPackage, value);
}

}  // namespace ui
