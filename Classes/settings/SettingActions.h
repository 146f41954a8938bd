// What the settings page does wherever it is opened.
#pragma once

#include "core/Callback.h"

class SettingLayer;

namespace SettingActions {

/// A page whose switches and whose privacy and copyright rows are wired. The other callbacks are the opener's.
SettingLayer* createPage();

/// Hides the running scene's settings page behind the language choice; `onBack` is to show it again.
void openLanguageChoice(int zOrder, Callback<> onBack);
/// False when the running scene has no settings page.
bool showPage();

}  // namespace SettingActions
