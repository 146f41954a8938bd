// The seven-day sign-in calendar. While today's coins are unclaimed, every way of closing it claims them, and a video
// doubles them. One dialog pays at most once.
#pragma once

#include "scene/Node.h"

class SignInDialog : public Node {
public:
    static SignInDialog* create() { return make<SignInDialog>(); }
    /// Opens it over the running scene, with the coin bar above it until it closes. Null while one is open.
    static SignInDialog* open(Callback<> onClosed = nullptr);

    void onEnter() override;
    /// Claims today's coins if they are due, and closes.
    void onQuitCallback();

    /// Called with null, once, just before the dialog removes itself.
    PROPERTY(Callback<void(Ref*)>, FinishCallback);

private:
    void initView();
    void addBackdrop();
    void addTitle();
    void addCard(int day);
    void addVideoBtn();
    void onVideoBtn();
    void addBtnCallBack(bool doubled);
    void addGold(int day, bool doubled);
    void close();

    RefPtr<Node> mPanel;
    bool mClaiming = false;
};
