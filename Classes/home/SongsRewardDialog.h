// The songs that the player has just been given, each as a song row that plays it, under a title and a collect button.
//  - The panel grows by one row for each song; the collect button hangs below it and closes the dialog.
#pragma once

#include <vector>

#include "gui/NinePNGBaseDialog.h"

class SongRecordModel;

class SongsRewardDialog : public NinePNGBaseDialog {
public:
    static constexpr float kWidth = 688;
    static constexpr float kBaseHeight = 240;
    static constexpr float kRowPitch = 194;

    /// Null records are left out.
    static SongsRewardDialog* create(const std::vector<SongRecordModel*>& records) {
        return make<SongsRewardDialog>(records);
    }
    explicit SongsRewardDialog(const std::vector<SongRecordModel*>& records);

    void initView() override;

private:
    void addCelebration();
    void addCollectButton(Node* background);
    void addSongRows(Node* background);

    std::vector<RefPtr<SongRecordModel>> mRecords;
};
