/*
 * Fits the view into the window by the smaller side ratio, centres it, and maps window points back
 * through that viewport.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox::Letterbox(Size view, Size window) : mView(view), mWindow(window) {
    const float scale = std::min(window.width / view.width, window.height / view.height);
    // At least one pixel a side, since toWorld divides by both.
    const Size size(std::max(std::round(view.width * scale), 1.0f), std::max(std::round(view.height * scale), 1.0f));
    mViewport = {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

Size Letterbox::chooseWindowSize(Size screen) {
    constexpr float kTitleBar = 48;
    // A 1920 x 1080 screen gives 64, so a window of 576 x 1024.
    const float unit = std::floor(std::min(screen.width / 9, (screen.height - kTitleBar) / 16));
    return Size(9, 16) * std::clamp(unit, 16.0f, 80.0f);
}

Vec2 Letterbox::toWorld(Vec2 windowPoint) const {
    // Window points count y downwards, the viewport upwards.
    const Vec2 inside = Vec2(windowPoint.x, mWindow.height - windowPoint.y) - mViewport.origin;
    return mView.at(inside.x / mViewport.size.width, inside.y / mViewport.size.height);
}
