// The pop-up that ends the boss bonus: "comBossRewardView" of the UI package "boss".
//  - Each of its three buttons pays, once; a watched video pays three times as much. The fly-in credits the coins.
//  - It then goes where the player asked on the result page, or home when that song cannot be started.
#pragma once

#include "ui/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class BossRewardView : public ui::Component {
public:
    void setCoinNum(int coins);
    /// What follows: a GameScene::ExitType.
    PROPERTY(int, Type, 0);

private:
    void onConstruct() override;
    void dressAdButton();
    void addCelebration(ui::Component& middle);

    void onClickNormalGet();
    void onClickGetAd();
    void onClickExitGet();
    void disableBtns();
    void onClickGet();
    void onClickExit();
    void toOtherScene();

    ui::Text* mCoinText = nullptr;
    ui::Button* mGetButton = nullptr;
    ui::Button* mAdButton = nullptr;
    ui::Button* mCloseButton = nullptr;
    int mCoinNum = 0;
};
