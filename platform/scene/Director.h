// Runs the frames of the one scene on stage.
//  - Replacing the scene and quitting take effect after the frame. The old scene exits and is destroyed before the
//    new one enters, which is the running scene already during its onEnter.
//  - Time is the song clock: real time is cut into updates of 1/60 s, as many as a frame holds, and the rest is carried
//    over. Nothing is dropped but the time spent paused.
//  - A frame whose carried time rounds to no update still runs the frame task, so that what moves by the song moves
//    on every frame that is shown.
//  - In play every frame is drawn, and out of play every frame in which the screen has changed beyond its ambient
//    decoration (Node.h): a list's inertia, actions, reels, counters, a dialog opening or closing, a scene replaced.
//    Only a screen whose sole motion is ambient may be drawn less often, and only where a frame is dear.
#pragma once

#include "core/Callback.h"
#include "core/Property.h"
#include "scene/Scene.h"

class Director {
public:
    static constexpr float kUpdateSeconds = 1.0f / 60;

    static Director& get();

    /// The screen, in pixels, as it was at launch.
    PROPERTY(Size, FrameSize, 720, 1280);
    /// The area that the game lays itself out in; all of it is shown, scaled uniformly.
    PROPERTY(Size, WinSize, 720, 1280);
    /// Multiplies the time that actions and timers see.
    PROPERTY(float, TimeScale, 1);
    /// Set while a field is in play, which the screen shows at its full rate.
    PROPERTY(bool, IsInPlay, false);
    /// Whether the screen has changed beyond its ambient decoration since it was last drawn.
    bool hasChanged() const { return mChanged; }
    void noteChange() { mChanged = true; }
    /// The screen has been drawn as the scene stands.
    void noteDrawn() { mChanged = false; }

    Scene* getRunningScene() const { return mRunningScene; }
    /// Null is skipped.
    void replaceScene(Scene* scene);

    /// Quits the application.
    void end() { mEnding = true; }
    bool hasEnded() const { return mEnding; }

    /// No update runs while paused.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }

    /// Lets `seconds` of real time pass, then ends the frame.
    void runFrame(double seconds);
    /// Real time that has passed but has not been run yet, within half an update either way.
    double getCarriedSeconds() const { return mCarriedSeconds; }
    /// The real time that the current frame was given: none while paused and in the frame of a resume.
    double getFrameSeconds() const { return mFrameSeconds; }
    /// Runs in a frame of real time that holds no update, where the updates would have run; null for none.
    void setFrameWithoutUpdate(Callback<> task) { mFrameWithoutUpdate = std::move(task); }
    /// Runs once a screen has gone, before the next one is made, so that what holds its pictures past it (the frame
    /// last shown) lets them go before the next screen loads its own; null for none. Then the memory that the screen
    /// leaves goes back (io/Memory.h).
    void setScreenGone(Callback<> task) { mScreenGone = std::move(task); }
    /// A scene's screen has gone once the scene has been taken off stage and destroyed; a scene that replaces all that
    /// it shows, as a new scene would, tells it here.
    void noteScreenGone() const;

    /// The screen tells how long a frame took from its updates to its picture on the screen.
    void noteShown(double seconds);
    /// That time, smoothed over the last frames; 0 until a frame has been shown.
    double getShowingSeconds() const { return mShowingSeconds; }
    /// Counts the frames run so far; the updates of one frame share its number.
    long getFrameNumber() const { return mFrameNumber; }
    /// The updates that the current frame runs, unless the scene is replaced during them.
    int getFrameUpdates() const { return mFrameUpdates; }
    void collect(DrawList& list) const;
    /// Takes the running scene off stage and destroys it.
    void shutDown();

private:
    void endFrame();
    void dropRunningScene();

    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mNextScene;
    double mCarriedSeconds = 0;
    double mFrameSeconds = 0;
    Callback<> mFrameWithoutUpdate;
    Callback<> mScreenGone;
    double mShowingSeconds = 0;
    bool mHasShown = false;
    long mFrameNumber = 0;
    int mFrameUpdates = 0;
    bool mChanged = true;
    bool mPaused = false;
    bool mJustResumed = false;
    bool mEnding = false;
};

inline Size winSize() {
    return Director::get().getWinSize();
}

inline Scene* runningScene() {
    return Director::get().getRunningScene();
}
