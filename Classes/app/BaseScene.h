#pragma once

#include "scene/Scene.h"

namespace ui {
class Root;
}

/// The base of scenes that are built from UI packages.
class BaseScene : public Scene {
public:
    BaseScene();

    bool init() override;
    /// Builds the scene's UI on mRoot.
    virtual void continueInit() {}
    virtual void onKeyReleased(Key key);
    virtual void onkeyBack() {}

protected:
    RefPtr<ui::Root> mRoot;
};
