// Pictures by name: a frame of the sprite-frame cache, or else a file. A missing one is reported and shows nothing.
#pragma once

#include <string>
#include <vector>

#include "scene/NineSlice.h"

/// Named after its picture; without one, an empty sprite with no name. Never null.
Sprite* vkr_CreateSprite(std::string_view name);
/// Never null. It takes `size` only when both sides are above 0.
NineSlice* vkr_CreateScale9Sprite(std::string_view name, Size size = {});
/// The picture (tag 1) joined with its mirror image (tag 2), side by side or one above the other.
Sprite* vkr_CreateFlipSprite(std::string_view name, bool horizontal);

SpriteFrame* vkr_GetSpriteFrame(std::string_view name);
/// Null is the frame that shows nothing.
inline SpriteFrame* vkr_EmptySpriteFrame() {
    return nullptr;
}
void vkr_RemoveTexture(std::string_view name, bool alsoFrame);

/// Shows the pictures "fx/boom_%d.png" from `first` to `last`, both included, on a sprite.
ActionPtr animateNumbered(std::string_view pattern, int first, int last, float secondsPerFrame, bool restore = false);

// With `restore` the sprite gets its own picture back at the end. A prefix names the pictures "<prefix><index>.png".
ActionPtr vkr_CreateAni(const std::vector<std::string>& names, float secondsPerFrame, bool restore);
ActionPtr vkr_CreateAni(std::string_view prefix, int start, int count, float secondsPerFrame, bool restore);
ActionPtr vkr_CreateAni(std::string_view prefix, int count, float secondsPerFrame, bool restore);
/// The sheet's frames from `first` up to, but not including, `end` or the first that is missing.
ActionPtr vkr_CreateAniFromPlist(std::string_view sheet, std::string_view texture, std::string_view prefix, int first,
                                 int end, float secondsPerFrame);
ActionPtr vkr_CreateAniFromPlist(std::string_view sheet, std::string_view texture, std::string_view prefix,
                                 float secondsPerFrame);
