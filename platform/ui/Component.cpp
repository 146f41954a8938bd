/*
 * Finds a component's children, controllers and transitions by name and passes requests on to
 * them. Most setters do nothing when the name is not found, so game code can address parts that a
 * package leaves out. setAttribute() is stricter and reports an unknown controller or page.
 */
#include "ui/Component.h"

#include <algorithm>

#include "anim/Values.h"
#include "scene/Director.h"
#include "ui/Text.h"

namespace ui {
namespace {

template <class T>
T* findNamed(const std::vector<RefPtr<T>>& items, std::string_view name) {
    // With duplicate names the first one added wins.
    const auto found = std::ranges::find_if(items, [name](const T* item) { return item->getName() == name; });
    return found == items.end() ? nullptr : found->get();
}

}  // namespace

bool Component::init() {
    handleInit();
    return true;
}

// For "stage/loadBoss" it finds the component "stage" and asks it for "loadBoss". Each step but
// the last must be a Component; the last may be a plain Object.
Object* Component::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return getChildByName<Object>(path);
    const auto* inner = getChildByName<Component>(path.substr(0, slash));
    return inner ? inner->findChild(path.substr(slash + 1)) : nullptr;
}

Controller* Component::getController(std::string_view name) const {
    return findNamed(mControllers, name);
}

Transition* Component::getTransition(std::string_view name) const {
    return findNamed(mTransitions, name);
}

void Component::setPage(std::string_view controller, std::string_view page) {
    if (Controller* found = getController(controller)) found->setSelectedPage(page);
}

void Component::setPage(std::string_view controller, int index) {
    if (Controller* found = getController(controller)) found->setSelectedIndex(index);
}

void Component::setChildText(std::string_view path, std::string_view text) {
    if (auto* child = getChild<Text>(path)) child->setText(text);
}

void Component::onChildClick(std::string_view path, Callback<void(const Click&)> listener) {
    if (Object* child = getChild(path)) child->addClickListener(std::move(listener));
}

void Component::playTransition(std::string_view name, Callback<> onComplete) {
    if (Transition* transition = getTransition(name)) {
        transition->play(std::move(onComplete));
    } else {
        onComplete();
    }
}

bool Component::setAttribute(std::string_view name, std::string_view value) {
    if (name != "page") return Object::setAttribute(name, value);
    // Each selection reads "controller:page". The first bad one stops the run, but pages selected
    // before it stay selected.
    return std::ranges::all_of(Values::split(value), [this](std::string_view selection) {
        const auto fields = Values::split(selection, ":");
        Controller* controller = fields.size() == 2 ? getController(fields[0]) : nullptr;
        // Checked here because setSelectedPage() ignores an unknown page without saying so.
        if (!controller || controller->indexOf(fields[1]) < 0) return false;
        controller->setSelectedPage(fields[1]);
        return true;
    });
}

Root* Root::create(Node* scene, int zOrder) {
    auto* root = make<Root>();
    // A fixed size, so it does not depend on the scene, which may be null.
    root->setSize(winSize());
    if (scene) scene->addChild(root, zOrder);
    return root;
}

}  // namespace ui
