// The rows of the main list and of the about page, from top to bottom, and what they do.
#include "settings/SettingLayer.h"

#include "app/Payloads.h"
#include "gui/Click.h"
#include "gui/Kit.h"
#include "io/Addresses.h"
#include "myad/CSocialShareDelegate.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "settings/CheckDialog.h"
#include "settings/SensitivityDialog.h"
#include "settings/SettingItem.h"
#include "settings/ThanksDialog.h"

namespace {

// Above everything the page adds itself, including the close button at 100.
constexpr int kDialogZ = 1100;

void onFacebookLoginClick() {
    postNotification(notice::kChangeLoginView, BoolRef::create(true));
}

void onPrivacyDataClick() {
    playClick();
    postNotification(notice::kChangePrivacyView, BoolRef::create(true));
}

// Pays on the first tap, for opening the questionnaire and not for completing it. The flag is
// cleared before the coins are given, so later taps only open the page.
void onSurveyClick(Node* row) {
    GameData* player = GameData::getInstance();
    if (player->getIsSurveyRedHint()) {
        player->setIsSurveyRedHint(false);
        player->gainGold(SettingItem::kSurveyCoins, "SURVRY");
        // Present exactly when the flag was set as the row was built, since createMainRows() tests
        // the same flag.
        row->removeChildByName(SettingItem::kRedHint);
    }
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().surveyPage);
}

void onFacebookClick() {
    playClick();
    CSocialShareDelegate::getInstance()->socialShare(SocialShareInfo::storeLink());
}

void onUserClick() {
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().termsPage);
}

}  // namespace

// Reads the player's state afresh at each call, which is why onAccountChanged() can simply build
// the rows again. The order of the calls is the order on the screen, from the top.
SettingLayer::Rows SettingLayer::createMainRows() {
    const GameData* player = GameData::getInstance();
    Rows rows{createLoginRow()};
    // Returns the row itself, so that a switch, an arrow or the reward can be added to it; a later
    // growth of the vector does not affect that pointer.
    const auto add = [&rows](std::string_view icon, std::string_view titleKey, ClickCallback action = nullptr) {
        return rows.emplace_back(SettingItem::create(icon, titleKey, std::move(action)));
    };

    // Either sign of an account is enough here, whereas the login row asks for both. An id whose
    // use has not been confirmed therefore already brings up this row.
    if (!player->getUserId().empty() || player->getUseUser()) {
        add("level12/sz_ic_del.png", "data_deletion_title", onPrivacyDataClick);
    }
    // The switch rows have no action of their own, so a tap on the title does nothing. The
    // callback is looked up at each flip rather than copied here, so one set after the rows were
    // built still counts.
    add("level12/sz_ic_1.png", "setting_sound")->addSwitch(player->getIsVoiceEnable(), [this](bool on) {
        mVoiceCallback(on);
    });
    add("level12/sz_ic_7.png", "Vibration")
        ->addSwitch(FunctionLibrary::getInstance()->getEnableShake(), [this](bool on) { mVibrationCallback(on); });
    add("level12/H_SZ_tiaojiecanshu.png", "Sensitivity", [this] { onSensitivityClick(); });
    add("level12/H_SZ_yinle.png", "delay_Adjustment", [this] { onCheckClick(); });
    // SettingActions::createPage() leaves this callback empty, as it does those for rating and
    // feedback; until the opener sets it, a tap has no effect.
    add("level12/sz_ic_3.png", "language", [this] { mLanguageCallback(this); })->addArrow();
    add("level12/H_SZ_xiazai.png", "download_Songs", [this] { onResetSongClick(); });
    add("level12/sz_ic_2.png", "setting_rating", [this] { onRatingClick(); });
    SettingItem* survey = add("level12/H_SZ_wenjuan.png", "questionnaire", onSurveyClick);
    if (player->getIsSurveyRedHint()) survey->addSurveyReward();
    add("level12/H_SZ_ganxie.png", "special_Thanks", [this] { onThanksClick(); });
    add("level12/H_SZ_fenxiang.png", "share", onFacebookClick);
    add("level12/H_SZ_youjian.png", "Feedback", [this] { onFeedbackClick(); });
    add("level12/sz_ic_4.png", "about_Site", [this] { onAboutClick(); })->addArrow();
    return rows;
}

SettingItem* SettingLayer::createLoginRow() {
    const GameData* player = GameData::getInstance();
    // Needs an id and the player's consent to use it. After FacebookDialog is confirmed both hold
    // and the row shows the synced title and mark; after it is declined the id is empty and the
    // row offers to sync with an arrow.
    const bool isSynced = !player->getUserId().empty() && player->getUseUser();
    auto* row =
        SettingItem::create("level12/H_SZ_Facebook.png", isSynced ? "data_auto" : "sync_data", onFacebookLoginClick);
    row->setName("mFacebookLogin");
    row->getTitleTTF()->setName("Name1");
    (isSynced ? row->addMark(vkr_CreateSprite("level12/H_SZ_recover.png")) : row->addArrow())->setName("Name3");
    return row;
}

SettingLayer::Rows SettingLayer::createAboutRows() {
    // The name is fixed text and no string-table key, so the label is made here and passed to the
    // other create(). Without an action the row is for reading only.
    auto* version = SettingItem::create("level12/sz_ic_5.png", addText(nullptr, "Tonvale", SettingItem::kFontSize, {}));
    version->addMark(addText(nullptr, FunctionLibrary::getInstance()->getVersionName(), SettingItem::kFontSize, {},
                             {.maxWidth = 170}));
    return {
        SettingItem::create("level12/iconfont.png", "user_Agreement", onUserClick),
        SettingItem::create("level12/yinsi.png", "setting_privacy", [this] { mPrivacyCallback(this); }),
        version,
        SettingItem::create("level12/sz_ic_6.png", "Copyright", [this] { mCopyrightCallback(this); }),
    };
}

// No click sound here, because the dialog plays one as it builds itself.
void SettingLayer::onSensitivityClick() {
    SensitivityDialog::open(this);
}

void SettingLayer::onCheckClick() {
    // Looked up by name first, so that repeated taps open one dialog.
    if (!getChildByName(nodeName::kCheckLayer)) addChild(CheckDialog::create(), kDialogZ, nodeName::kCheckLayer);
}

void SettingLayer::onThanksClick() {
    playClick();
    addChild(ThanksDialog::create(), kDialogZ, nodeName::kThanksDialog);
}

void SettingLayer::onRatingClick() {
    // The sound is played here, so an opener's callback need not add its own; the same goes for
    // feedback.
    playClick();
    mRatingCallback(this);
}

void SettingLayer::onFeedbackClick() {
    playClick();
    mFeedbackCallback(this);
}

void SettingLayer::onAboutClick() {
    playClick();
    showView(View::About);
}

void SettingLayer::onResetSongClick() {
    playClick();
    // From here on account notices leave the screen alone; the main rows are built anew when the
    // close button leads back.
    showView(View::Downloads);
}
