// The classes of the Java part.
#pragma once

namespace JavaClass {

// These names are in JNI form, with slashes between packages. They are looked up as text at run
// time, so a misspelt one still compiles.
inline constexpr char kAccount[] = "cn/tonvale/toolkit/WrenloftClientLibrary";
inline constexpr char kActivity[] = "com/MorvaneMusic/tonvale/AppActivity";
// The default class for the calls of MobileAdsLibrary. Its reports come back through exports that
// spell the same class in their symbols, so a move on the Java side has to change both.
inline constexpr char kAds[] = "cn/tonvale/toolkit/AdmobLibrary";
inline constexpr char kAnalytics[] = "cn/tonvale/toolkit/FirebaseAnalyticsLibrary";
inline constexpr char kDevice[] = "cn/tonvale/toolkit/DeviceLibrary";
inline constexpr char kFunctions[] = "cn/tonvale/toolkit/FunctionLibrary";
inline constexpr char kHelper[] = "cn/tonvale/platform/Helper";
inline constexpr char kLogin[] = "cn/tonvale/toolkit/LoginLibrary";
inline constexpr char kLoginSdk[] = "com/brambly/game/sdklibrary/login/LoginSdk";
inline constexpr char kMultiplayer[] = "cn/tonvale/toolkit/MultiplayerGameService";
inline constexpr char kNotePlayer[] = "cn/tonvale/toolkit/SoundNotePlayer";
inline constexpr char kRemoteConfig[] = "cn/tonvale/toolkit/RemoteConfigLibrary";
inline constexpr char kShare[] = "cn/tonvale/toolkit/SocialShareLibrary";
inline constexpr char kThinkingAnalytics[] = "cn/tonvale/toolkit/ThinkingAnalyticsLibrary";

}  // namespace JavaClass
