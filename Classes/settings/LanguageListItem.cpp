/*
 * Draws one language row and keeps its look in step with the game's language. Both updateView()
 * and the kNotifyLanguage notice end in onLanguageNotified(), which repaints from isCurrent(), so
 * no row has to know which other row was lit before.
 */
#include "settings/LanguageListItem.h"

#include "app/MultiLanguageManager.h"
#include "gui/Click.h"
#include "gui/Kit.h"
#include "settings/TapListener.h"

LanguageListItem::LanguageListItem(int languageType, std::string_view displayName)
    : mNameLabel(addText(this, "", 40, {}, {.anchor = anchor::kLeft, .maxWidth = 460})),
      mMark(put(this, Sprite::create(), {})) {
    updateView(languageType, displayName);
    addTapListener(this, {.slack = 5}, [this] { onTap(); });
    observe(notice::kNotifyLanguage, &LanguageListItem::onLanguageNotified);
}

void LanguageListItem::updateView(int languageType, std::string_view displayName) {
    mLanguageType = languageType;
    mNameLabel->setString(displayName);
    onLanguageNotified();
}

bool LanguageListItem::isCurrent() const {
    return mLanguageType == MultiLanguageManager::getInstance()->getCurLanguageType();
}

void LanguageListItem::onLanguageNotified() {
    // The row's own picture is set before anything is placed, as at() works from the row's size.
    setPicture(isCurrent() ? "level12/H_SZ_2.png" : "level12/sz_bg_1.png");
    mMark->setPicture(isCurrent() ? "NewUi/language/item_selected.png" : "NewUi/language/item_selected_no.png");
    mMark->setPosition(at(1, 0.5f) - Vec2(100, 0));
    mNameLabel->setPosition(at(0.1f, 0.5f));
}

void LanguageListItem::onTap() {
    playClick();
    if (isCurrent()) return;
    MultiLanguageManager::getInstance()->changeLanguage(mLanguageType);
    // SettingLayer observes this notice as well and rebuilds its main rows, so it must follow the
    // change of language for their titles to come out in the new one.
    postNotification(notice::kFacebookLogin);
    postNotification(notice::kOnLanguageCallback);
}
