#pragma once

#include <cstdint>

#include "app/ValueRange.h"
#include "core/Property.h"

/// The values that a stored number may take. One that the save holds outside them, or text that is no number, is
/// brought into them as it loads, so that nothing after the load meets a value that an edited or damaged save made up.
using SavedRange = ValueRange;
inline constexpr SavedRange kSavedCount = kCountRange;

/// A value together with its key in the save. It loads when constructed; set() changes the value, reports the change
/// to GameData::setSetValueByKey (floats excepted) and writes the key. T is bool, int, int64, float or string; the
/// range applies to int.
template <class T>
class Saved {
public:
    Saved(const char* key, PropertyArg<T> fallback, SavedRange range = {});

    PropertyArg<T> get() const { return mValue; }
    void set(PropertyArg<T> value);
    void setIfChanged(PropertyArg<T> value) {
        if (value != mValue) set(value);
    }
    /// Changes the value until the application ends, and leaves the save alone.
    void setInMemory(PropertyArg<T> value) { mValue = value; }

private:
    const char* mKey;
    T mValue;
};

/// In a public section, `SAVED_READONLY(int, Score, "score", 0);` declares the protected mScore and getScore(). A
/// range may follow the fallback.
#define SAVED_READONLY(Type, Name, key, ...) \
protected:                                   \
    Saved<Type> m##Name{key, __VA_ARGS__};   \
                                             \
public:                                      \
    PropertyArg<Type> get##Name() const {    \
        return m##Name.get();                \
    }                                        \
    static_assert(true)

/// SAVED_READONLY, and a setScore() that stores.
#define SAVED(Type, Name, key, ...)               \
    SAVED_READONLY(Type, Name, key, __VA_ARGS__); \
    void set##Name(PropertyArg<Type> value) {     \
        m##Name.set(value);                       \
    }                                             \
    static_assert(true)
