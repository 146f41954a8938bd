/*
 * Builds sprites, panels and frame animations from picture names. The numbered variants expand a
 * prefix or pattern into a list of names, which one overload turns into frames. The sheet variants
 * instead look frames up in the sprite-frame cache and load the sheet when needed.
 */
#include "gui/Sprites.h"

#include "core/Text.h"
#include "gui/Place.h"
#include "render/TextureCache.h"

Sprite* vkr_CreateSprite(std::string_view name) {
    Sprite* sprite = Sprite::create();
    // The name is set only once the picture was found, so a sprite without a name shows that
    // nothing was loaded.
    if (!name.empty() && sprite->setPicture(name)) sprite->setName(name);
    return sprite;
}

NineSlice* vkr_CreateScale9Sprite(std::string_view name, Size size) {
    auto* panel = make<NineSlice>();
    if (!name.empty()) panel->setPicture(name);
    if (size.width > 0 && size.height > 0) panel->setContentSize(size);
    return panel;
}

Sprite* vkr_CreateFlipSprite(std::string_view name, bool horizontal) {
    Sprite* whole = Sprite::create();
    Sprite* picture = addSprite(whole, name, {}, {.tag = 1});
    Sprite* mirror = addSprite(whole, name, {}, {.tag = 2});
    // The halves are laid out by the picture's size. Side by side, a 100 by 40 picture gives a 200
    // by 40 whole, with the picture's middle at (50, 20) and the mirror's at (150, 20).
    const Size size = picture->getContentSize();
    if (horizontal) {
        whole->setContentSize({size.width * 2, size.height});
        picture->setPosition(size.at(0.5f, 0.5f));
        mirror->setPosition(size.at(1.5f, 0.5f));
        mirror->setFlippedX(true);
    } else {
        whole->setContentSize({size.width, size.height * 2});
        picture->setAnchorPoint(anchor::kBottom);
        mirror->setAnchorPoint(anchor::kTop);
        mirror->setFlippedY(true);
    }
    return whole;
}

SpriteFrame* vkr_GetSpriteFrame(std::string_view name) {
    return name.empty() ? vkr_EmptySpriteFrame() : SpriteFrame::load(name);
}

void vkr_RemoveTexture(std::string_view name, bool alsoFrame) {
    if (alsoFrame) SpriteFrameCache::remove(name);
    TextureCache::remove(name);
}

ActionPtr animateNumbered(std::string_view pattern, int first, int last, float secondsPerFrame, bool restore) {
    std::vector<std::string> names;
    // Both ends are included; a `last` below `first` leaves the list empty.
    for (int index = first; index <= last; ++index) names.push_back(Text::fill(pattern, index));
    return vkr_CreateAni(names, secondsPerFrame, restore);
}

ActionPtr vkr_CreateAni(const std::vector<std::string>& names, float secondsPerFrame, bool restore) {
    std::vector<RefPtr<SpriteFrame>> frames;
    // An empty name becomes the null frame, which makes a blank step in the animation.
    for (const std::string& name : names) frames.emplace_back(vkr_GetSpriteFrame(name));
    return animate(std::move(frames), secondsPerFrame, restore);
}

ActionPtr vkr_CreateAni(std::string_view prefix, int start, int count, float secondsPerFrame, bool restore) {
    // Turns a count into an inclusive end: start 3 and count 4 show the pictures 3, 4, 5 and 6.
    return animateNumbered(fmt::format("{}%d.png", prefix), start, start + count - 1, secondsPerFrame, restore);
}

ActionPtr vkr_CreateAni(std::string_view prefix, int count, float secondsPerFrame, bool restore) {
    return vkr_CreateAni(prefix, 0, count, secondsPerFrame, restore);
}

ActionPtr vkr_CreateAniFromPlist(std::string_view sheet, std::string_view texture, std::string_view prefix, int first,
                                 int end, float secondsPerFrame) {
    const auto frameAt = [prefix](int index) { return SpriteFrameCache::find(fmt::format("{}{}.png", prefix, index)); };
    // The first frame stands for the whole sheet: while it is in the cache, the sheet is not added
    // again.
    if (!frameAt(first)) SpriteFrameCache::addSheet(sheet, texture);

    std::vector<RefPtr<SpriteFrame>> frames;
    // Ends at the first gap, so with frames 1, 2 and 4 only 1 and 2 are shown.
    for (int index = first; index < end && frameAt(index); ++index) frames.emplace_back(frameAt(index));
    return animate(std::move(frames), secondsPerFrame);
}

ActionPtr vkr_CreateAniFromPlist(std::string_view sheet, std::string_view texture, std::string_view prefix,
                                 float secondsPerFrame) {
    // 1000 is just an upper bound of the search, which normally ends at the first missing number.
    return vkr_CreateAniFromPlist(sheet, texture, prefix, 1, 1000, secondsPerFrame);
}
