/*
 * Takes the panel down and posts its closing notice first, then starts the deletion, which shows
 * its own spinner and result.
 */
#include "network/PrivacyLayer.h"

#include "app/Names.h"
#include "app/Payloads.h"
#include "player/GameData.h"

void PrivacyLayer::onClickDeleteBtn() {
    close();
    GameData::getInstance()->deletaAllDataToFaceBook();
}

void PrivacyLayer::close() {
    removeFromParent();
    postNotification(notice::kChangePrivacyView, BoolRef::create(false));
}
