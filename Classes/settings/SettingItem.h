// A row of the settings page: a bar with an icon, a title, and room for one thing on the right. It shares its touches
// with the list, and one without an action does nothing.
#pragma once

#include "gui/MySprite.h"

class Label;

class SettingItem : public MySprite {
public:
    static constexpr float kFontSize = 35;
    static constexpr int kSurveyCoins = 50;
    static constexpr char kRedHint[] = "RedHint";

    /// `titleKey` is a string-table key.
    static SettingItem* create(std::string_view icon, std::string_view titleKey, ClickCallback action = nullptr);
    static SettingItem* create(std::string_view icon, Label* title, ClickCallback action = nullptr);
    SettingItem(std::string_view icon, Label* title, ClickCallback action);

    READONLY(RefPtr<Label>, TitleTTF);

    // What stands on the right.
    Node* addMark(Node* mark);
    Node* addArrow();
    void addSwitch(bool on, Callback<void(bool on)> onChanged);
    /// The coins that the questionnaire pays, as the child kRedHint.
    void addSurveyReward();
};
