#pragma once

#include "gui/MySprite.h"

/// The button that opens the wall of our other apps. It plays its animation for ever; a tap restarts it and opens
/// the wall over the running scene.
class AppwallButton : public MySprite {
public:
    static AppwallButton* create() { return make<AppwallButton>(); }

    bool init() override;
    void onEnter() override;

    /// Picks the animation; set it before the button enters the stage.
    PROPERTY(int, AppWallIndex, 0);

private:
    void initView();
    void onButtonClicked();
    void playAnimation();
};
