#pragma once

#include "home/NewbeeRewardDialog.h"

/// The newbie reward as most players get it. Showing it counts as a finished game towards the boss bonus.
class NovicesRewardDialog : public NewbeeRewardDialog {
public:
    static NovicesRewardDialog* create() { return make<NovicesRewardDialog>(); }
    NovicesRewardDialog() : NewbeeRewardDialog(50) {}

private:
    void initView() override;
    void addCards(Node* content);
    void addClaimButton(Node* content);
    void celebrate();
    void onRewardAd() { claim(); }
};
