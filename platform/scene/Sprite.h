// A picture, anchored at its centre. Showing a frame takes that frame's size; a content size set afterwards stretches
// it. A sprite without a frame draws nothing.
#pragma once

#include "render/Blend.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// From the cached frame of that name, else from the picture file; null, and reported, when there is neither.
    static Sprite* create(std::string_view name);
    /// These give null for null, or when the frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(std::string_view name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    Sprite();

    /// Finds the picture as create() does. False leaves the sprite as it was.
    bool setPicture(std::string_view name);
    /// Null empties the sprite and keeps its size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return mFrame; }
    void setTexture(Texture* texture) { setSpriteFrame(SpriteFrame::create(texture)); }
    Texture* getTexture() const { return mFrame ? mFrame->getTexture() : nullptr; }

    /// Mirror the picture in place; children are not affected.
    SHOWN_PROPERTY(bool, FlippedX, false);
    SHOWN_PROPERTY(bool, FlippedY, false);
    SHOWN_PROPERTY(Blend, Blend, Blend::Normal);
    /// Shows the picture's brightness only.
    SHOWN_PROPERTY(bool, Grey, false);

    void draw(DrawList& list, const Affine& world) override;
    std::string_view getPicturePath() const override;

private:
    RefPtr<SpriteFrame> mFrame;
};

/// Shows the frames in turn on a sprite (a null one shows nothing), and with `restore` the sprite's own at the end.
ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame, bool restore = false);
