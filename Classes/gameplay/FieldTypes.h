// The vocabulary that the field shares with its rows, its tiles and its hosts.
#pragma once

/// The kind of a tile and of its row.
enum BLOCK_TYPE : int { kSongTile = 0 };

enum EGAME_MODE : int { kGameModePlay = 0, kGameModeChartEnd = 2 };

/// A tile's inner picture, which is its hit box. The further segments of a long tile count on from it.
inline constexpr int kInnerPictureTag = 100;

/// Nodes of the field that more than one file looks up (see also app/Names.h).
namespace fieldNode {

inline constexpr char kCrosshair[] = "crosshair";
inline constexpr char kCrosshairNode[] = "crosshairNode";
inline constexpr char kMoveBgNode[] = "moveBgNode";
inline constexpr char kBackBtn[] = "mBackBtn";
inline constexpr char kSensitivity[] = "mSensitivity";
inline constexpr char kGuideLabel2[] = "mGuideLabel2";
inline constexpr char kTopSp[] = "topSp";
inline constexpr char kRewardArmature[] = "mzqArmature";
/// The particles that last as long as a long tile is being shot.
inline constexpr char kTrail[] = "p2";
inline constexpr char kSecondTrail[] = "p3";
/// A coin or a heart, before and after it is caught.
inline constexpr char kFalling[] = "Animation";
inline constexpr char kCaught[] = "isAnimation";
/// Inner pictures.
inline constexpr char kGoldTile[] = "bGold";

}  // namespace fieldNode
