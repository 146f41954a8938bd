/*
 * Computes the fit when the instance is first made; adpativeScreen() then hands the resulting size
 * to the director.
 */
#include "app/GameConfig.h"

#include "scene/Director.h"

GameConfig* GameConfig::getInstance() {
    static auto* instance = new GameConfig;
    return instance;
}

void GameConfig::adpativeScreen() {
    Director::get().setWinSize(getInstance()->getDesignResolutionSize());
}

void GameConfig::initData() {
    const Size frame = Director::get().getFrameSize();
    const Size design = _designDeviceSize;
    const float widthRatio = frame.width / design.width;
    const float heightRatio = frame.height / design.height;

    mDesignResolutionSize = {design.width, frame.height / widthRatio};
    mDesignWScale = 1;
    // With a 720x1280 design, a 1080x2400 frame gives 720x1600 and 1.25 for both scales.
    mBgScale = mDesignHScale = mDesignResolutionSize.height / design.height;
    // A 1536x2048 frame gives 960x1280 and a background scale of about 1.33. mDesignHScale keeps
    // its 0.75 from above, and getDesignScale() returns that.
    if (widthRatio > heightRatio) {
        mDesignResolutionSize = {frame.width / heightRatio, design.height};
        mBgScale = mDesignWScale = mDesignResolutionSize.width / design.width;
    }
}
