// An on/off toggle. Each tap flips it at once, silently, and reports the new state.
#pragma once

#include "scene/Sprite.h"

enum class SWITCHER_STATUS { Off, On };

class Switcher : public Sprite {
public:
    /// Null when its picture is missing.
    static Switcher* create(SWITCHER_STATUS status) { return make<Switcher>(status); }
    explicit Switcher(SWITCHER_STATUS status) : mStatus(status) {}

    bool init() override;

    PROPERTY(SWITCHER_STATUS, Status);
    PROPERTY(Callback<void(bool on)>, ChangedCallback);

private:
    bool isOn() const { return mStatus == SWITCHER_STATUS::On; }
    bool showStatus();
    void startSwitch();
};
