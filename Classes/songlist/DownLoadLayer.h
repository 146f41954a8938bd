// Covers the screen while a song's files are fetched, and takes every touch. Set its properties before it enters.
//  - Once the song's audio is there it runs the finish callback, or without one starts the song, and removes itself.
//    That may happen while it is being added.
//  - After an error, or a long wait, it says so and offers a close button; a later success still counts.
#pragma once

#include "scene/Scene.h"

class Label;
class MySprite;
class vkrUIProgressBar;

class DownLoadLayer : public Layer {
public:
    static constexpr int kZOrder = 10000;
    /// Takes nothing or the screen.
    using FinishCallback = Callback<void(Node*)>;

    static DownLoadLayer* create() { return make<DownLoadLayer>(); }
    /// Adds a screen named "download" for this song to the running scene.
    static DownLoadLayer* open(int songId, FinishCallback onFinish = nullptr);

    void onEnter() override;
    void onExit() override;

    /// The file to fetch: the song's id and ".mp3".
    PROPERTY(std::string, SongStr);
    PROPERTY(int, SongID, -1);
    PROPERTY(FinishCallback, FinishCallback);
    /// The player gave up waiting.
    PROPERTY(Callback<>, CloseCallback);
    // Kept for the owner.
    PROPERTY(std::string, BtnStr);
    PROPERTY(int, BtnTag, 1);

    // What the downloader reports.
    void updateDownLoad(float percent);
    void updataDownLoadSuccess(int code, int detail);

private:
    void initView();
    void addDemonstration();
    void addStatus();
    void startDownload();
    void showError();
    void updateLoadTime(float seconds);
    void onClose() {
        removeFromParent();
        if (mCloseCallback) mCloseCallback();
    }

    RefPtr<MySprite> mCloseButton;
    RefPtr<vkrUIProgressBar> mProgressBar;
    RefPtr<Label> mPercentLabel;
    RefPtr<Label> mErrorLabel;
    float mElapsed = 0;
};
