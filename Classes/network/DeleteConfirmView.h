#pragma once

#include "network/DeletionPanel.h"

/// Offers to delete the account. Success wipes the save and ends the application, even if the view has closed by then.
class DeleteConfirmView : public DeletionPanel {
public:
    static DeleteConfirmView* create() { return make<DeleteConfirmView>(); }

private:
    void onClickCancelBtn() override { removeFromParent(); }
    void onClickDeleteBtn() override;
};
