// Awards the badge of the current difficulty: it appears in the middle of the screen and flies to its song's row.
// It swallows every touch, posts "notify_songlist" on arrival and removes itself.
#pragma once

#include "scene/Node.h"

class BadgeShow : public Node {
public:
    static BadgeShow* create() { return make<BadgeShow>(); }

    void onEnter() override;

    /// Called with the show.
    PROPERTY(Callback<void(Ref*)>, FinishCallback);

private:
    void initView();
    void onDelayFinished();
};
