#pragma once

#include "ui/Component.h"

/// The full-screen question before data is deleted. Its delete button unlocks only after a countdown.
class DeletionPanel : public ui::Component {
protected:
    void handleInit() override;

    virtual void onClickCancelBtn() = 0;
    virtual void onClickDeleteBtn() = 0;

private:
    void addButton(std::string_view name, std::string_view titleKey, Callback<> onClick);
    void onClickPrivacyBtn();
    void updateProgress(float seconds);

    RefPtr<ui::Component> mContent;
    float mRemainingSeconds = 5;
};
