/*
 * Sets the weak links from period to chapter and from chapter to song, derives the star
 * thresholds, and rewinds the cursors of all three levels.
 */
#include "songs/SongModel.h"

void SongPeriodModel::setChapterModel(SongChapterModel* chapter) {
    mChapterModel = chapter;
}

void SongChapterModel::setSong(SongModel* song) {
    mSong = song;
}

SongModel::SongModel() {
    mShortTiles = 100;
    mDifficult = 1;
}

int SongModel::getScoreNeedForStar(int star) const {
    if (star == 3) return mShortTiles;
    // The division comes first and drops the remainder: 100 tiles give 33 and 66.
    return star == 1 || star == 2 ? mShortTiles / 3 * star : 0;
}

void SongModel::rewind() {
    mCurChapterIndex = 0;
    for (SongChapterModel* chapter : chapters) {
        chapter->setCurPeriodIndex(0);
        for (SongPeriodModel* period : chapter->periods) {
            period->setCurMainIndex(0);
            period->setCurSecondIndex(0);
            period->setMainBeatsIndex(0);
            period->setSecondBeatsIndex(0);
        }
    }
}
