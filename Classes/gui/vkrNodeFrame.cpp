/*
 * Adds the two slices at z -10 and 100, so children must stay between these to appear between
 * them.
 */
#include "gui/vkrNodeFrame.h"

#include "gui/Sprites.h"

vkrNodeFrame::vkrNodeFrame(Size size, const std::string& background, const std::string& frame)
    : mBackground(vkr_CreateScale9Sprite(background, size)) {
    setContentSize(size);
    addChild(mBackground, kBackgroundZ);
    if (frame.empty()) return;
    mFrame = vkr_CreateScale9Sprite(frame, size);
    addChild(mFrame, kFrameZ);
}
