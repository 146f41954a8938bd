// Fits the portrait design to the screen, once: one side keeps its design length and the other grows until the
// design area has the screen's shape.
#pragma once

#include "core/Geometry.h"
#include "core/Property.h"

class GameConfig {
public:
    static GameConfig* getInstance();

    static void setDesignDeviceSize(Size size) { _designDeviceSize = size; }
    static Size getDesignDeviceSize() { return _designDeviceSize; }
    /// Makes the design resolution the window size that screens lay themselves out in.
    static void adpativeScreen();

    void initData();
    float getDesignScale() const { return mDesignHScale == mBgScale ? mDesignWScale : mDesignHScale; }

    PROPERTY(Size, DesignResolutionSize);
    PROPERTY(float, BgScale, 1);
    PROPERTY(float, DesignWScale, 1);
    PROPERTY(float, DesignHScale, 1);

private:
    GameConfig() { initData(); }

    static inline Size _designDeviceSize{320, 480};
};
