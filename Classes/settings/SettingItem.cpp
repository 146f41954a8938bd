/*
 * Lays out a row by fractions of its bar's size, with the icon and title on the left and a mark,
 * arrow or switch on the right.
 */
#include "settings/SettingItem.h"

#include "gui/Kit.h"
#include "settings/Switcher.h"

SettingItem* SettingItem::create(std::string_view icon, std::string_view titleKey, ClickCallback action) {
    return create(icon, MultiLangLabelTTF::create(titleKey, kFontSize), std::move(action));
}

SettingItem* SettingItem::create(std::string_view icon, Label* title, ClickCallback action) {
    return make<SettingItem>(icon, title, std::move(action));
}

SettingItem::SettingItem(std::string_view icon, Label* title, ClickCallback action) : mTitleTTF(title) {
    // The picture comes first because it gives the row the size from which at() places everything
    // below.
    initWithFile("level12/sz_bg_1.png");
    initWithCallback(std::move(action));
    setIsSwallowTouch(false);

    addSprite(this, icon, at(0.105f, 0.5f));
    title->setMaxWidth(370);
    put(this, title, at(0.25f, 0.5f), {.anchor = anchor::kLeft});
}

Node* SettingItem::addMark(Node* mark) {
    return put(this, mark, at(0.85f, 0.5f));
}

Node* SettingItem::addArrow() {
    return addMark(vkr_CreateSprite("level12/sz_bt_3.png"));
}

void SettingItem::addSwitch(bool on, Callback<void(bool)> onChanged) {
    Switcher* toggle = put(this, Switcher::create(on ? SWITCHER_STATUS::On : SWITCHER_STATUS::Off), at(0.84f, 0.5f));
    // Attached after the switch has its starting state, so building the row cannot report a
    // change.
    if (toggle) toggle->setChangedCallback(std::move(onChanged));
}

void SettingItem::addSurveyReward() {
    // The amount is a child of the coin, so removing kRedHint takes both away. It also shrinks
    // with the coin: size 50 shows as 25.
    Node* coin = addMark(addSprite(nullptr, "rotaryreward/coin_cion.png", {}, {.name = kRedHint, .scale = 0.5f}));
    addText(coin, fmt::format("+{}", kSurveyCoins), 50, coin->at(0, 0.53f), {.anchor = anchor::kRight});
}
