#pragma once

#include "myad/FullTouchDialog.h"

/// The touch layer of the rewarded interstitial: an invisible layer that takes every touch and reports when it has
/// been up for five seconds, as the interstitial's does.
class VideoFullTouchDialog : public FullTouchDialog {
public:
    static VideoFullTouchDialog* create() { return make<VideoFullTouchDialog>(); }
};
