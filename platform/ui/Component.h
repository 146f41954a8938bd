// A group of objects with controllers and transitions. A class of the game stands behind a package's component in one
// of two ways: registered with Package::setExtension, it gets the component's children and then onConstruct(); made
// with make<T>(), it starts empty and builds what it shows in handleInit().
#pragma once

#include <string_view>
#include <vector>

#include "ui/Controller.h"
#include "ui/Object.h"
#include "ui/Transition.h"

namespace ui {

class Component : public Object {
public:
    bool init() override;

    /// A child, or a descendant by a path such as "stage/loadBoss". Null when there is none or it is not a T.
    template <class T = Object>
    T* getChild(std::string_view path) const {
        return dynamic_cast<T*>(findChild(path));
    }
    Controller* getController(std::string_view name) const;
    Transition* getTransition(std::string_view name) const;

    /// Select a controller's page; nothing happens without that controller or that page.
    void setPage(std::string_view controller, std::string_view page);
    void setPage(std::string_view controller, int index);
    /// Sets the text of the ui::Text at `path`, if there is one.
    void setChildText(std::string_view path, std::string_view text);
    /// Adds a click listener to the object at `path`, if there is one.
    void onChildClick(std::string_view path, Callback<void(const Click&)> listener);
    /// Without that transition `onComplete` runs at once.
    void playTransition(std::string_view name, Callback<> onComplete = {});

    bool setAttribute(std::string_view name, std::string_view value) override;

protected:
    virtual void handleInit() {}
    virtual void onConstruct() {}

    Size getNaturalSize() const override { return mFillsParent ? getParentSize() : Size(); }

private:
    friend class Builder;

    Object* findChild(std::string_view path) const;

    std::vector<RefPtr<Controller>> mControllers;
    std::vector<RefPtr<Transition>> mTransitions;
    bool mFillsParent = false;
};

/// The window-sized component that a scene's UI objects are added to.
class Root : public Component {
public:
    /// Adds the new root to `scene`.
    static Root* create(Node* scene, int zOrder);
};

}  // namespace ui
