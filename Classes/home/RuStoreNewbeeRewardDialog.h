#pragma once

#include "home/NewbeeRewardDialog.h"

/// The newbie reward of the channel "RuStore": more coins, dressed as a pack whose price has been struck out.
class RuStoreNewbeeRewardDialog : public NewbeeRewardDialog {
public:
    static RuStoreNewbeeRewardDialog* create() { return make<RuStoreNewbeeRewardDialog>(); }
    RuStoreNewbeeRewardDialog() : NewbeeRewardDialog(200) {}

private:
    void initView() override;
    void addCards(Node* panel);
    void addClaimButton(Node* panel);
    void onGetReward() { claim(); }
};
