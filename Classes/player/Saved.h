#pragma once

#include "core/Property.h"

/// A value together with its key in the save. It loads when constructed; set() changes the value, reports the change
/// to GameData::setSetValueByKey (floats excepted) and writes the key. T is bool, int, int64, float or string.
template <class T>
class Saved {
public:
    Saved(const char* key, PropertyArg<T> fallback);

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

/// In a public section, `SAVED_READONLY(int, Score, "score", 0);` declares the protected mScore and getScore().
#define SAVED_READONLY(Type, Name, key, fallback) \
protected:                                        \
    Saved<Type> m##Name{key, fallback};           \
                                                  \
public:                                           \
    PropertyArg<Type> get##Name() const {         \
        return m##Name.get();                     \
    }                                             \
    static_assert(true)

/// SAVED_READONLY, and a setScore() that stores.
#define SAVED(Type, Name, key, fallback)       \
    SAVED_READONLY(Type, Name, key, fallback); \
    void set##Name(PropertyArg<Type> value) {  \
        m##Name.set(value);                    \
    }                                          \
    static_assert(true)
