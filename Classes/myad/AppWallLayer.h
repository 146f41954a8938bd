#pragma once

#include "scene/Scene.h"

/// The wall of our other apps over the dimmed screen: a banner for each house ad, and the ads bridge's native banner
/// while it is up. It takes every touch that its buttons leave, and leaves by its close button.
class AppWallLayer : public Layer {
public:
    static AppWallLayer* create() { return make<AppWallLayer>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();
    void addHouseAds();

    RefPtr<InputListener> mListener;
};
