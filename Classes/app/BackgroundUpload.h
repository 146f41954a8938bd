#pragma once

#include <string_view>

/// Whether a trip to the background should send the player's data to the cloud: only changed data of a known player,
/// at most every 30 s, on a device with memory to spare, and not when a login or an ad is what hid the game.
bool isBackgroundUploadDue(std::string_view playerId, bool isLoginViewUp);

/// Starts the upload if it is due. A failure is only logged: the next trip tries again.
void uploadInBackground();
