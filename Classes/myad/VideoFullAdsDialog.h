// A countdown offer of a rewarded interstitial: when the count reaches zero the video starts by itself, unless the
// player has declined it. A player who has watched one before gets a shorter count.
//  - The dialog takes every touch while it is up.
//  - Confirm runs after a watched video, dismiss after a declined, failed or closed one; the dialog then removes
//    itself.
#pragma once

#include <string>

#include "core/Property.h"
#include "scene/Scene.h"

class Label;

/// 0 is the gift layout; any other value asks plainly for a video.
enum VIDEO_FULL_ADS_TYPE : int { kVideoFullGift = 0, kVideoFullPlain = 1 };

class VideoFullAdsDialog : public Layer {
public:
    using Handler = Callback<void(Ref* sender)>;

    /// `eventName` is the placement that the ad is shown for.
    static VideoFullAdsDialog* create(VIDEO_FULL_ADS_TYPE type, int completeScore, const std::string& eventName) {
        return make<VideoFullAdsDialog>(type, completeScore, eventName);
    }
    VideoFullAdsDialog(VIDEO_FULL_ADS_TYPE type, int completeScore, const std::string& eventName);
    ~VideoFullAdsDialog() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;

    PROPERTY(VIDEO_FULL_ADS_TYPE, VideoFullType, kVideoFullGift);
    /// Kept for the caller; not shown.
    PROPERTY(int, CompleteScore, 0);
    PROPERTY(float, CountDownTime, 5);
    PROPERTY(std::string, EventName);

    void setConfirmCallback(const Handler& callback) { mConfirmCallback = callback; }
    void setDismissCallback(const Handler& callback) { mDismissCallback = callback; }

    void onConfirmClick(Ref* sender);
    void onCancelClick(Ref* sender);
    void onCountingDown(float seconds);

private:
    void initView();
    void addPlainOffer();
    void addGiftOffer();
    /// The text that asks for the video, with the countdown under it.
    void addQuestion(std::string_view key, Vec2 position);
    void addDeclineButton(std::string_view key, Vec2 position);
    void updateCountDown();

    RefPtr<Node> mBackdrop;
    RefPtr<Label> mCountDownLabel;
    Handler mConfirmCallback;
    Handler mDismissCallback;
};
