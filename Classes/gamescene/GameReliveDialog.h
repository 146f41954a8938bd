// The free revive after the last life: first with a countdown, then once more as a last chance.
//  - The confirm callback is the revive, the dismiss callback the final no. At most one of them runs, once, and
//    neither after onRemove().
//  - The owner decides whether there is an offer at all, and names the dialog nodeName::kGameReliveDialog.
#pragma once

#include "gui/NinePNGBaseDialog.h"

enum GAME_RELIVE_TYPE : int { kReliveNone = 0, kReliveByVideo = 2 };

class GameReliveDialog : public NinePNGBaseDialog {
public:
    /// With `doubleCheck` there is no last chance.
    static GameReliveDialog* create(GAME_RELIVE_TYPE type, bool doubleCheck, bool keepBanner) {
        return make<GameReliveDialog>(type, doubleCheck, keepBanner);
    }
    GameReliveDialog(GAME_RELIVE_TYPE type, bool doubleCheck, bool keepBanner);

    /// The share of a lap that has been played, for setCompleteScore(); 0 for a song without tiles.
    static int percentPlayed(int playedTiles, int tileCount);

    void initView() override;
    void onCancelClick(Node* sender = nullptr) override;
    /// Takes the offer back.
    void onRemove();

    /// In percent.
    PROPERTY(int, CompleteScore, 0);
    /// Whether the next no is final.
    PROPERTY(bool, IsDoubleCheck, false);
    // Kept for the owner; the dialog reads none of them.
    PROPERTY(GAME_RELIVE_TYPE, ReliveType, kReliveNone);
    PROPERTY(GAME_RELIVE_TYPE, ReliveUsedType, kReliveNone);
    PROPERTY(bool, DontHideBanner, false);
    PROPERTY(int, TypeNum, 0);
    PROPERTY(bool, IsCanceledManually, true);

private:
    static constexpr int kSeconds = 5;

    void initDoubleReliveView();
    void addCounter(Node* mask, const char* ring, const char* headingKey, float headingShift);
    void addProgress();
    Node* addReviveButton(Node* mask, int glowOpacity);
    Node* addNoButton(Node* mask);
    void onCountingDown(float seconds);
    void noBtnCallback();
    void onVideoBtnCallback();

    RefPtr<Sprite> mDigitSprite;
    RefPtr<Sprite> mRingSprite;
    float mTimeLeft = kSeconds;
    int mNextBeepMark = kSeconds;
    int mCountdownDigit = kSeconds;
    /// Revived, declined for good or taken back.
    bool mIsClosed = false;
};
