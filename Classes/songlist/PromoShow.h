// A full-screen promotion of one song: its preview plays over an animated poster, and a video lets the player try
// it, fetching its audio first when needed. Nothing opens it yet.
//  - It builds itself when it enters, and swallows every touch.
//  - The quit button comes after 2 s. With IsRemove false, quitting only calls the finish callback, which then owns
//    the dialog's going.
#pragma once

#include "scene/Node.h"

class PromoShow : public Node {
public:
    /// `raised` lifts the try button a little.
    static PromoShow* create(bool raised) { return make<PromoShow>(raised); }
    explicit PromoShow(bool raised) : mIsRaised(raised) {}

    void onEnter() override;
    void onExit() override;

    /// False also makes a mask that is up transparent.
    void setIsRemove(bool remove);
    bool getIsRemove() const { return mIsRemove; }
    void setFinishCallback(Callback<void(PromoShow*)> callback) { mFinishCallback = std::move(callback); }

    void onTryCallback();
    void onQuitCallback();
    void onDelayFinished();

private:
    void initView();
    Node* addPoster();
    void addTryButton(Node* panel);
    void addQuitButton();
    void startSong();

    bool mIsRaised;
    bool mIsRemove = true;
    RefPtr<Node> mMask;
    Callback<void(PromoShow*)> mFinishCallback;
};
