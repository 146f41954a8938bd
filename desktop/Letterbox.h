#pragma once

#include "core/Geometry.h"

/// The game's view, as large as fits a window and centred in it.
class Letterbox {
public:
    Letterbox(Size view, Size window);

    /// 9:16, as large as fits a screen's free area, up to 720 x 1280.
    static Size chooseWindowSize(Size screen);

    /// In whole pixels from the window's bottom left.
    const Rect& getViewport() const { return mViewport; }
    /// From the window's top left. A point on the bars lies outside the view.
    Vec2 toWorld(Vec2 windowPoint) const;

private:
    Size mView;
    Size mWindow;
    Rect mViewport;
};
