// Songs that the game's rules single out.
#pragma once

namespace songId {

/// Played where no other song can be.
inline constexpr int kFallback = 2000;
/// Never locked, whatever the song list says.
inline constexpr int kAlwaysOpen = 2087;

}  // namespace songId
