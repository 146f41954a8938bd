#pragma once

#include <string>

#include "scene/Node.h"

/// Asks whether the cloud save's data is to replace the device's. Declining unlinks the device from the account.
class FacebookDialog : public Node {
public:
    static FacebookDialog* create() { return make<FacebookDialog>(); }

    bool init() override;
    /// The downloaded text, applied only on confirmation.
    void setAllDate(const std::string& text) { mAllDate = text; }

private:
    void initView();
    void onYseCallback();
    void onNoCallback();

    std::string mAllDate;
};
