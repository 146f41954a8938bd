// The names by which screens reach one another. A constant is spelt like its text, without a leading "m".
#pragma once

/// For observe() and postNotification().
namespace notice {

// The application.
inline constexpr char kStopGame[] = "StopGame";
// CSceneEx observes this and answers with onkeyBack(). BaseScene does not observe it, so by itself
// it reacts to the back key only.
inline constexpr char kOnEdgeSwipeRightToLeft[] = "onEdgeSwipeRightToLeft";
// Posted by changeLanguage() and observed by MultiLangLabelTTF and MultiLangSprite. loadLanguage()
// alone does not post it, so the load in init() goes unannounced.
inline constexpr char kNotifyLanguage[] = "notify_language";
// A different notice from "notify_language", which is the one that the multi-language labels and
// sprites observe.
inline constexpr char kOnLanguageCallback[] = "onLanguageCallback";
inline constexpr char kHotUpdateCheckList[] = "HotUpdate_CheckList";

// Ads.
inline constexpr char kOnAdConfigDownloadOver[] = "onAdConfigDownloadOver";
// The text has "CallBack" with a capital B, as in "onVipCallBack", while "onLanguageCallback" and
// "setCurThemeCallback" have a small one. Use the constants rather than typing the texts.
inline constexpr char kOnAdGoldCallBack[] = "onAdGoldCallBack";
inline constexpr char kOnBannerShow[] = "onBannerShow";
inline constexpr char kChangeVideoVisible[] = "change_video_visible";

// The player.
inline constexpr char kGoldUp[] = "gold_up";
inline constexpr char kDiamondUp[] = "diamond_up";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kMedal[] = "medal";
inline constexpr char kLotteryFinish[] = "lottery_finish";
// Written "UnLock" here but "Unlock" in "setSongUnlock".
inline constexpr char kOnGunUnLock[] = "onGunUnLock";
inline constexpr char kOnVipCallBack[] = "onVipCallBack";
inline constexpr char kChangeChristmasLotto[] = "changeChristmasLotto";

// Songs and their previews.
inline constexpr char kSongList[] = "song_list";
// Not the same notice as "song_list": whoever observes one of the two has to observe the other
// separately.
inline constexpr char kNotifySonglist[] = "notify_songlist";
inline constexpr char kSetSongUnlock[] = "setSongUnlock";
inline constexpr char kPreload[] = "preload";
inline constexpr char kListen[] = "listen";
// Begins with the whole text of kListen, yet is a notice of its own, so a search for "listen"
// finds both.
inline constexpr char kListenFinish[] = "listen_finish";
inline constexpr char kOnShiTingAc[] = "onShiTingAc";
inline constexpr char kOnShiTingProgress[] = "onShiTingProgress";
inline constexpr char kChangeMusic[] = "changeMusic";

// Themes, the loadout and the field.
inline constexpr char kThemeChange[] = "theme_change";
inline constexpr char kSetCurThemeCallback[] = "setCurThemeCallback";
// One of three theme notices, with "theme_change" and "setCurThemeCallback"; their texts differ,
// so posting one does not stand in for another.
inline constexpr char kChangeThemeTx[] = "changeThemeTx";
inline constexpr char kShowInterFaceUI[] = "showInterFaceUI";
inline constexpr char kChangeInterFaceUI[] = "changeInterFaceUI";
inline constexpr char kChangeGunUI[] = "changeGunUI";
inline constexpr char kChangeSkinUI[] = "changeSkinUI";
inline constexpr char kChangeHardUI[] = "changeHardUI";
inline constexpr char kChangeLifeNotification[] = "changeLifeNotification";
inline constexpr char kChangeBlocksPosY[] = "changeBlocksPosY";
inline constexpr char kRestoreBlocksPosY[] = "restoreBlocksPosY";

// The account.
inline constexpr char kChangeLoginView[] = "change_login_view";
inline constexpr char kChangePrivacyView[] = "change_privacy_view";
inline constexpr char kFacebookLogin[] = "FacebookLogin";
inline constexpr char kNotificationDownloadGameData[] = "notification_downloadGameData";
inline constexpr char kUpdateOtherData[] = "update_other_data";
// This and the next text begin like nodeName::kSettingLayer, but they are notices, not names of
// nodes.
inline constexpr char kSettingLayerUpdateCountry[] = "SettingLayer_update_country";
inline constexpr char kSettingLayerUpdateProfile[] = "SettingLayer_update_profile";

}  // namespace notice

/// Nodes that one screen adds and another looks up or closes.
namespace nodeName {

// Tips, masks and spinners.
inline constexpr char kTextDialog[] = "mTextDialog";
// Contains the whole of kTextDialog's text, so a lookup has to compare complete names to tell the
// two nodes apart.
inline constexpr char kTextDialogMc[] = "mTextDialogMc";
inline constexpr char kDialogProgress[] = "dialog_progress";
inline constexpr char kVideoMcSp[] = "mVideoMcSp";
inline constexpr char kLoginMcSp[] = "mLoginMcSp";
inline constexpr char kRequestMcSp[] = "mRequestMcSp";
inline constexpr char kDialogBanLayer[] = "dialog_banLayer";
inline constexpr char kVideoFullDialogLayer[] = "videoFull_dialogLayer";
inline constexpr char kTouchPrompt[] = "touchPrompt";
inline constexpr char kBgLayer[] = "mBgLayer";

// Play.
inline constexpr char kBlocksLayer[] = "blocksLayer";
// Starts with a capital, like "SlashNode", whereas "blocksLayer" and "overPrompt" start small. The
// constants are all capitalised after the k, so they do not show the case of the text.
inline constexpr char kGameReliveDialog[] = "GameReliveDialog";
inline constexpr char kOverPrompt[] = "overPrompt";
inline constexpr char kSlashNode[] = "SlashNode";
inline constexpr char kGuideBg[] = "mGuideBg";
inline constexpr char kGuideLife[] = "mGuideLife";
inline constexpr char kGuideScore[] = "mGuideScore";
// The small x is in the text too, unlike the capitals in "mGuideLife" and "mGuideScore".
inline constexpr char kGuidexian[] = "mGuidexian";

// Screens and dialogs.
inline constexpr char kTopBarLayer[] = "mTopBarLayer";
inline constexpr char kTwistedEgg[] = "mTwistedEgg";
inline constexpr char kSlotMachines[] = "mSlotMachines";
// Extends kSlotMachines' text by "Btn"; the two name separate nodes.
inline constexpr char kSlotMachinesBtn[] = "mSlotMachinesBtn";
inline constexpr char kSignInDialog[] = "mSignInDialog";
inline constexpr char kPassRewardDialog[] = "mPassRewardDialog";
inline constexpr char kCheckpointNewDialog[] = "mCheckpointNewDialog";
inline constexpr char kStarLayer[] = "mStarLayer";
// An exception to the spelling rule: the text is just "mDialog". Without its "m" it would differ
// from kDownloadDialog's "dialog" only in case.
inline constexpr char kLevelDialog[] = "mDialog";
inline constexpr char kDownload[] = "download";
inline constexpr char kCheckError[] = "CheckError";
// Another exception: the text is plain "dialog", so a search for the constant's spelling does not
// find it.
inline constexpr char kDownloadDialog[] = "dialog";

// Settings.
inline constexpr char kSettingLayer[] = "SettingLayer";
// The text has the leading "m" here, while "SettingLayer" just above has none, so the prefix
// cannot be assumed.
inline constexpr char kLanguageLayer[] = "mLanguageLayer";
inline constexpr char kSensitivityLayer[] = "mSensitivityLayer";
inline constexpr char kCheckLayer[] = "mCheckLayer";
inline constexpr char kThanksDialog[] = "mThanksDialog";
inline constexpr char kEvaluationDialog[] = "mEvaluationDialog";
inline constexpr char kFacebookDialog[] = "mFacebookDialog";
inline constexpr char kDebugDialog[] = "mDebugDialog";
inline constexpr char kExitDialog[] = "mExitDialog";

}  // namespace nodeName
