/*
 * Shows a sprite frame as one textured quad, and plays a list of frames as an action. The
 * factories and setPicture() find a frame first and hand it to setSpriteFrame(), which also takes
 * over its size. The action goes through the same setter, so frames of different sizes resize the
 * sprite as they play.
 */
#include "scene/Sprite.h"

#include <algorithm>

#include "render/DrawList.h"

namespace {

class Animate : public Action {
public:
    // The base is initialised before the members, so the frames are counted before they are moved
    // away.
    Animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame, bool restore)
        : Action(secondsPerFrame * static_cast<float>(frames.size())), mFrames(std::move(frames)), mRestore(restore) {}

    void start(ActionRun& run) override {
        if (auto* sprite = dynamic_cast<Sprite*>(&run.node())) mOwnFrame = sprite->getSpriteFrame();
    }

    void advance(ActionRun& run, double time) override {
        if (mFrames.empty()) return;
        const double progress = getDuration() > 0 ? std::max(time / getDuration(), 0.0) : 1;
        // Four frames over 0.4 seconds: at 0.25 the product is 2.5, which shows frame 2. At the
        // very end it is 4, and the cap keeps that on frame 3.
        show(run, mFrames[std::min(static_cast<std::size_t>(progress * mFrames.size()), mFrames.size() - 1)]);
    }

    // Without `restore` it settles on the last frame, even if the last update fell short of it.
    void finish(ActionRun& run) override { mRestore ? show(run, mOwnFrame) : advance(run, getDuration()); }

private:
    static void show(ActionRun& run, SpriteFrame* frame) {
        auto* sprite = dynamic_cast<Sprite*>(&run.node());
        // Setting the same frame again would reset a content size that was set in the meantime.
        if (sprite && sprite->getSpriteFrame() != frame) sprite->setSpriteFrame(frame);
    }

    std::vector<RefPtr<SpriteFrame>> mFrames;
    RefPtr<SpriteFrame> mOwnFrame;
    bool mRestore;
};

}  // namespace

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

Sprite* Sprite::create(std::string_view name) {
    return createWithSpriteFrame(SpriteFrame::load(name));
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(SpriteFrameCache::find(name));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

bool Sprite::setPicture(std::string_view name) {
    SpriteFrame* frame = SpriteFrame::load(name);
    if (frame) setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame != mFrame) noteChange();
    mFrame = frame;
    if (frame) setContentSize(frame->getSize());
}

void Sprite::draw(DrawList& list, const Affine& world) {
    if (!mFrame) return;
    Rect source = mFrame->getRect();
    // Mirrors by reading the source backwards: a rectangle from x 10 to 40 becomes one that starts
    // at 40 with width -30.
    if (mFlippedX) source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
    if (mFlippedY) source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
    list.addQuad(world, Rect({}, getContentSize()), {getTexture(), getColor(), mBlend, mGrey}, source);
}

std::string_view Sprite::getPicturePath() const {
    return mFrame ? std::string_view(mFrame->getName()) : std::string_view();
}

ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame, bool restore) {
    return makeRef<Animate>(std::move(frames), secondsPerFrame, restore);
}
