// A heart that marks a song as liked or not: a tap toggles it, swaps its picture, beats when it becomes liked and
// tells the owner. Nothing creates it yet.
//  - It reacts within its picture scaled by TouchSizeScale, and does not swallow unless told to.
//  - A finger that slides more than 5 units up or down, or leaves that area, is no tap: it may be scrolling a list.
#pragma once

#include "scene/Sprite.h"

class LikeButton : public Sprite {
public:
    using UpdateCallback = Callback<void(LikeButton*, bool isLike)>;

    /// Null when the picture of the state is missing.
    static LikeButton* create(bool isLike, const std::string& likeImage, const std::string& unlikeImage);

    PROPERTY(std::string, LikeStr);
    PROPERTY(std::string, LikeDisableStr);
    READONLY(bool, IsLike, false);
    void setIsLike(bool isLike) { mIsLike = isLike; }
    PROPERTY(float, TouchSizeScale, 2);

    void setIsLikeUpdateCallback(UpdateCallback callback) { mUpdateCallback = std::move(callback); }
    /// Shows the state, and beats when it is liked.
    void updateIsLike(bool isLike);
    void setSwallowTouches(bool swallow);

private:
    bool isInHitArea(Vec2 local) const;
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();

    RefPtr<InputListener> mListener;
    Vec2 mTouchStart;
    bool mIsCancelled = false;
    UpdateCallback mUpdateCallback;
};
