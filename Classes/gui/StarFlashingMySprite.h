#pragma once

#include "gui/MySprite.h"

/// A button across whose face a light sweeps again and again.
class StarFlashingMySprite : public MySprite {
public:
    /// Null when there is no such frame.
    static StarFlashingMySprite* createWithSpriteFrameName(const std::string& name, ClickCallback callback,
                                                           EClickEffect effect);

    void onEnter() override;
    void onExit() override;

    READONLY(bool, IsFlashingEnable, true);
    void setIsFlashingEnable(bool enable);

private:
    void initView();
    void startFlashing(float endX);

    RefPtr<Sprite> mFlash;
};
