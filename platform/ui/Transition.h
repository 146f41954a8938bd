#pragma once

#include <string>
#include <vector>

#include "anim/Keyframes.h"
#include "core/Actor.h"
#include "core/Property.h"

namespace ui {

class Object;

/// Keyframed changes to the objects of a component. It waits while the component is off stage; one that loops is
/// ambient decoration.
class Transition : public Actor {
public:
    Transition(std::string name, Object* owner);

    const std::string& getName() const { return mName; }
    void addTrack(Object* target, Track track);
    PROPERTY(bool, Looping, false);

    /// Shows the first pose at once and plays from there. The callback of a run that is cut short is dropped.
    void play(Callback<> onComplete = {});
    void stop();
    bool isPlaying() const { return isScheduled(&Transition::advance); }

    bool isTicking() const override;

private:
    void advance(float seconds);
    void showPose();

    std::string mName;
    WeakPtr<Object> mOwner;
    std::vector<std::pair<WeakPtr<Object>, Track>> mTracks;
    float mDuration = 0;
    float mTime = 0;
    Callback<> mOnComplete;
};

}  // namespace ui
