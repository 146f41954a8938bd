/*
 * Builds the panel from a UI package and keeps its delete button locked during the countdown.
 * handleInit() connects the three buttons, two of them to methods that the subclass supplies, and
 * schedules updateProgress(), which stops itself when the time is used up.
 */
#include "network/DeletionPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/StringTable.h"
#include "io/Addresses.h"
#include "myad/FunctionLibrary.h"
#include "ui/Package.h"

namespace {

constexpr char kDeleteButton[] = "deleteBtn";
constexpr char kCountdown[] = "n10";

}  // namespace

void DeletionPanel::handleInit() {
    mContent = ui::Package::createObject("PrivacyData", "main");
    // This return also keeps updateProgress() from being scheduled, which uses mContent without a
    // check.
    if (!mContent) return;
    addChild(mContent);
    mContent->makeFullScreen();

    addButton("CancelBtn", "data_deletion_button_2", [this] { onClickCancelBtn(); });
    addButton(kDeleteButton, "data_deletion_button_1", [this] { onClickDeleteBtn(); });
    addButton("PrivacyBtn", "setting_privacy", [this] { onClickPrivacyBtn(); });
    mContent->setChildText("HitsText", getLocalString("data_deletion_title"));
    mContent->setChildText("ConnectText", getLocalString("data_deletion_content"));

    // A step of 0 takes no time off but locks the button and shows "5s" before the first tick.
    updateProgress(0);
    schedule(&DeletionPanel::updateProgress);
}

void DeletionPanel::addButton(std::string_view name, std::string_view titleKey, Callback<> onClick) {
    if (auto* button = mContent->getChild<ui::Button>(name)) {
        button->setTitle(getLocalString(titleKey));
        button->addClickListener(std::move(onClick));
    }
}

void DeletionPanel::onClickPrivacyBtn() {
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().privacyPage);
}

void DeletionPanel::updateProgress(float seconds) {
    // The lower bound makes the count end at exactly 0, which the comparison below relies on.
    mRemainingSeconds = std::max(mRemainingSeconds - seconds, 0.0f);
    const bool isReady = mRemainingSeconds == 0;
    if (isReady) unschedule(&DeletionPanel::updateProgress);

    if (auto* countdown = mContent->getChild<ui::Text>(kCountdown)) {
        // The fraction is cut off: 4.9 reads "4s", and "0s" stands through the last second until
        // the text is hidden.
        countdown->setText(fmt::format("{}s", static_cast<int>(mRemainingSeconds)));
        countdown->setVisible(!isReady);
    }
    if (ui::Object* button = mContent->getChild(kDeleteButton)) {
        button->setTouchable(isReady);
        button->setAlpha(isReady ? 1 : 0.2f);
    }
}
