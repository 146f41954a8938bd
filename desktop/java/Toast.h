#pragma once

#include <string>

/// The desktop's short system message: shown above everything for a few seconds, in place of the one before. It takes
/// no touches.
void showToast(const std::string& text);
