// A row of the download manager: a song, and a button that offers to download or to delete its audio.
#pragma once

#include "scene/Sprite.h"

class Label;
class MultiLangLabelTTF;
class SongRecordModel;

class SongDownloadRow : public Sprite {
public:
    enum class State { Present, Absent, Downloading };

    static SongDownloadRow* create(Callback<void(int songId)> onClick) {
        return make<SongDownloadRow>(std::move(onClick));
    }
    explicit SongDownloadRow(Callback<void(int songId)> onClick);

    void updateRecord(const SongRecordModel& record, State state);

private:
    void showWaitMark(bool isWaiting);

    // Children, which live as long as the row.
    Sprite* mIcon;
    Label* mTitle;
    Label* mAuthor;
    Node* mHaveMark;
    Sprite* mButton;
    MultiLangLabelTTF* mCaption;
    Node* mWaitMark;
};
