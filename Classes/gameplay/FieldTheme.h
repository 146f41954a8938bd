#pragma once

/// In the order of the player state's theme ids. Each has its own scenery, tiles, sight and particles.
enum class FieldTheme { Default, Flower, Christmas, Beach };

/// This gun brings the flower theme's sight and particles into every theme.
inline constexpr int kFlowerGun = 27;

/// The theme in use, or the one that the loadout is previewing.
FieldTheme fieldTheme(bool previewed = false);
