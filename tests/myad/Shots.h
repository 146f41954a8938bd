#pragma once

#include <filesystem>
#include <string>

#include "Driver.h"

/// Saves what the screen shows as shots/NAME.png in the working folder, for a person to look at.
inline void saveShot(const Driver& drive, const std::string& name) {
    std::filesystem::create_directories("shots");
    drive.shot("shots/" + name + ".png");
}
