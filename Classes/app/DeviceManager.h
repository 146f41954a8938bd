// What the Java part knows of the device's memory, in megabytes.
#pragma once

#include <optional>

#include "core/Ref.h"

class DeviceManager : public Ref {
public:
    static DeviceManager* getInstance();

    /// 2048 when the Java part cannot tell.
    int getTotalMemory() const;
    int getMemoryFree() const;
    /// Asks only once.
    bool isLowMemoryDevice();
    bool isAllAdGame() const;
    bool isNetworkConnected() const { return true; }

private:
    std::optional<bool> mIsLowMemory;
};
