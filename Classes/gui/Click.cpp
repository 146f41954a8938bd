/*
 * Plays the button sound through the shared SongManager.
 */
#include "gui/Click.h"

#include "songs/SongManager.h"

void playClick() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}
