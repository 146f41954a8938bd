#pragma once

#include "network/DeletionPanel.h"

/// Offers to delete the cloud save. Add it to a ui::Root; it removes itself and posts "change_privacy_view" with false.
class PrivacyLayer : public DeletionPanel {
public:
    static PrivacyLayer* create() { return make<PrivacyLayer>(); }

private:
    void onClickCancelBtn() override { close(); }
    void onClickDeleteBtn() override;
    void close();
};
