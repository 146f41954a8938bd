#pragma once

/// The sound of a button, unless sound is off.
void playClick();
