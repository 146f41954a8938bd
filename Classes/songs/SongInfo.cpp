/*
 * Stores a song's titles where the full MultiLanguageName is visible.
 */
#include "songs/SongInfo.h"

#include "app/MultiLanguageName.h"

void SongInfo::setSongLanguage(MultiLanguageName* names) {
    mSongLanguage = names;
}
