/*
 * Carries edge swipes from Java to the rest of the game. Each JNI function calls the GameData
 * method for its direction, which posts a notification without further data.
 */
#include "player/EdgeSwipes.h"

#include "app/Names.h"
#include "player/GameData.h"

void GameData::onEdgeSwipeTopToBottom() {
    postNotification("onEdgeSwipeTopToBottom");
}

void GameData::onEdgeSwipeBottomToTop() {
    postNotification("onEdgeSwipeBottomToTop");
}

void GameData::onEdgeSwipeRightToLeft() {
    postNotification(notice::kOnEdgeSwipeRightToLeft);
}

void GameData::onEdgeSwipeLeftToRight() {
    postNotification("onEdgeSwipeLeftToRight");
}

// The name spells the Java package, class and method, by which JNI looks up native methods, so
// both sides must be renamed together.
void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeTopToBottom(JNIEnv*, jclass) {
    GameData::getInstance()->onEdgeSwipeTopToBottom();
}

void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeBottomToTop(JNIEnv*, jclass) {
    GameData::getInstance()->onEdgeSwipeBottomToTop();
}

void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeRightToLeft(JNIEnv*, jclass) {
    GameData::getInstance()->onEdgeSwipeRightToLeft();
}

void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeLeftToRight(JNIEnv*, jclass) {
    GameData::getInstance()->onEdgeSwipeLeftToRight();
}
