/*
 * Sends the deletion request behind the login mask; if the mask cannot be added, the click does
 * nothing. Both answers take the mask down again. The lambdas hold the shared player and not the
 * view, so they work without it.
 */
#include "network/DeleteConfirmView.h"

#include "core/Log.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"

void DeleteConfirmView::onClickDeleteBtn() {
    GameData* player = GameData::getInstance();
    if (!player->addLoginMc()) return;
    WrenloftClientLibrary* account = WrenloftClientLibrary::getInstance();
    account->deleteAccount(
        account->getLoginType(),
        [player] {
            Log::info("------DeleteConfirmView::deleteAccount suceess");
            player->removeLoginMc();
            player->deleteUserDefaultXML();
        },
        [player] {
            Log::info("------DeleteConfirmView::deleteAccount fail");
            player->removeLoginMc();
        });
}
