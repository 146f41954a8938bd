// An endless strip: two pictures edge to edge, of which the one that has left the view moves behind the other.
// Each picture should be at least as long as the view.
#pragma once

#include "scene/Node.h"

class Sprite;

class CBackgroundControl : public Node {
public:
    /// Automatic is horizontal in a window that is wider than high.
    enum class EBgDirection { Automatic, Horizontal, Vertical };

    static CBackgroundControl* create(const std::string& image1, const std::string& image2, EBgDirection direction) {
        return make<CBackgroundControl>(image1, image2, direction);
    }
    CBackgroundControl(const std::string& image1, const std::string& image2, EBgDirection direction);

    void start() { scheduleUpdate(); }
    void stop() { unscheduleUpdate(); }
    void update(float seconds) override;
    void onExit() override;

    /// Points a second, to the left or downwards. A vertical strip wraps only on its way down.
    PROPERTY(int, MoveSpeed, 500);
    READONLY(RefPtr<Sprite>, Background1);
    READONLY(RefPtr<Sprite>, Background2);
    void setImage(const std::string& image1, const std::string& image2);
    void setFlipedX(bool flipped);
    void setFlipedY(bool flipped);

    /// Runs the whole game `factor` times as fast for `seconds` of real time, or until the strip leaves the stage.
    void speedUpByTime(float seconds, float factor);
    PROPERTY(Callback<>, SpeedUpEndCall);

private:
    void initShow();
    void _restoreTime();

    EBgDirection mDirection;
};
