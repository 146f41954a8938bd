#pragma once

#include "scene/Scene.h"

/// The wall of other apps over the dimmed screen: the ads bridge shows its native banner while the wall is up. It
/// takes every touch that its close button leaves, and leaves by that button.
class AppWallLayer : public Layer {
public:
    static AppWallLayer* create() { return make<AppWallLayer>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();

    RefPtr<InputListener> mListener;
};
