// One song at a time on a turning record, with arrows to the songs before and after it and its preview playing. A
// song that the player can play offers Play; one that a player level unlocks shows the level and a button that does
// nothing. The confirm callback does the rest; the dialog stays until it is cancelled or its owner closes it.
#pragma once

#include "gui/BaseDialog.h"

class Label;
class SongRecordModel;

class UnlockSongDialog : public BaseDialog {
public:
    static UnlockSongDialog* create(SongRecordModel* record);

    void onEnter() override;
    void onExit() override;
    /// Calls the confirm callback, and leaves the dialog up.
    void onConfirmClick(Node* sender = nullptr) override;

    PROPERTY(RefPtr<SongRecordModel>, Record);

    void onLastCallback() { showNextSong(false); }
    void onNextCallback() { showNextSong(true); }

private:
    void initView();
    void addCloseButton();
    void addSong();
    void keepClearOfBanner();
    void updateButtonView();
    void showNextSong(bool forward);
    void reset();
    std::string titleText() const;
    std::string levelText(std::string_view patternKey) const;

    RefPtr<Label> mTitle;
    RefPtr<Label> mPlayLabel;
    RefPtr<Label> mLevelLabel;
    RefPtr<MySprite> mActionButton;
    bool mIsBuilt = false;
};
