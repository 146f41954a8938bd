// The base of the plain scenes. The back key, while the scene is on stage, and the edge swipe, for as long as it
// exists, both end in onkeyBack().
#pragma once

#include <string>
#include <vector>

#include "scene/Scene.h"

class CSceneEx : public Scene {
public:
    CSceneEx();

    /// Whether scenes constructed from now on get a white background.
    static void setEnableBgColor(bool enable) { m_isEnableBgColor = enable; }
    /// A background that exists already keeps its opacity.
    void setSceneBgColor(Color color);
    void removeBgColor();

    void onEnter() override;
    void onExit() override;

    virtual void initUI() {}
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key key);
    virtual void onkeyBack() {}
    virtual void onKeyMenu() {}
    void onEdgeSwipeRightToLeft() { onkeyBack(); }

    /// Quits the application.
    void end();
    std::vector<std::string>& getResources() { return mResources; }
    PROPERTY(bool, IsActive, false);

protected:
    // Heard when mWantsTouches is set before the scene enters.
    virtual bool TouchBegin(const Touch&) { return false; }
    virtual void TouchMoved(const Touch&) {}
    virtual void TouchEnded(const Touch&) {}
    // Heard, after every other node of the scene, when mWantsTopTouches is.
    virtual bool top_touchBegin(const Touch&) { return false; }
    virtual void top_touchMoved(const Touch&) {}
    virtual void top_touchEnded(const Touch&) {}

    bool mWantsTouches = false;
    bool mWantsTopTouches = false;

private:
    void listenToTouches();
    void listenToTopTouches();

    static inline bool m_isEnableBgColor = false;

    RefPtr<Node> mBgColorLayer;
    RefPtr<Node> mTopTouchNode;
    std::vector<RefPtr<InputListener>> mStageListeners;
    std::vector<std::string> mResources;
};
