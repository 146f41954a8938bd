// A bar over a background. Both pictures are centred on the node's position unless an anchor is set, and the node has
// the background's size. It starts empty and fills from the left.
#pragma once

#include "scene/ProgressTimer.h"

class vkrUIProgressBar : public Node {
public:
    enum class eProgressDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    static vkrUIProgressBar* create(std::string_view bar, std::string_view background) {
        return make<vkrUIProgressBar>(bar, background);
    }
    vkrUIProgressBar(std::string_view bar, std::string_view background);

    // An empty name removes the picture.
    void setProgressBg(std::string_view picture);
    void setProgress(std::string_view picture);
    READONLY(RefPtr<ProgressTimer>, BackgroundTimer);
    READONLY(RefPtr<ProgressTimer>, BarTimer);

    void setProgressType(ProgressTimer::Type type);
    void setDirection(eProgressDirection direction);
    void setProgressColor(Color tint);
    /// Anchors the pictures, not the node.
    void setAnchorPoint(Vec2 anchorPoint);

    /// From 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const;
    // Both replace a running animation, and stop the node's own actions too.
    void animToVal(float seconds, float to, Callback<> onEnd = nullptr);
    void animFromValToVal(float seconds, float from, float to, Callback<> onEnd = nullptr);
    void stopAllActions();

private:
    void replaceTimer(RefPtr<ProgressTimer>& timer, std::string_view picture, int zOrder);

    eProgressDirection mDirection = eProgressDirection::LeftToRight;
};
