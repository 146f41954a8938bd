/*
 * Asks the Java part for memory figures and puts a fallback in place of a failed call.
 */
#include "app/DeviceManager.h"

#include "jni/Jni.h"
#include "myad/JavaClasses.h"

namespace {

int askMegabytes(std::string_view method, int fallback) {
    return static_cast<int>(Jni::tryCall<std::int64_t>(JavaClass::kDevice, method).value_or(fallback));
}

}  // namespace

DeviceManager* DeviceManager::getInstance() {
    static DeviceManager instance;
    return &instance;
}

int DeviceManager::getTotalMemory() const {
    return askMegabytes("getTotalMemory", 2048);
}

int DeviceManager::getMemoryFree() const {
    return askMegabytes("getMemoryFree", 0);
}

bool DeviceManager::isLowMemoryDevice() {
    // The answer is kept even if it came from the fallback, where 2048 counts as not low.
    if (!mIsLowMemory) mIsLowMemory = getTotalMemory() <= 1000;
    return *mIsLowMemory;
}

bool DeviceManager::isAllAdGame() const {
    // Exactly 2048 passes, and so does a device that cannot tell.
    return getTotalMemory() >= 2048;
}
