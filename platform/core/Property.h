#pragma once

#include <type_traits>

/// Small values travel by value, the rest by reference.
template <class T>
using PropertyArg = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

/// In a public section, `READONLY(int, Score, 0);` declares the protected member mScore and getScore().
#define READONLY(Type, Name, ...)         \
protected:                                \
    Type m##Name{__VA_ARGS__};            \
                                          \
public:                                   \
    PropertyArg<Type> get##Name() const { \
        return m##Name;                   \
    }                                     \
    static_assert(true)

/// READONLY, and setScore().
#define PROPERTY(Type, Name, ...)             \
    READONLY(Type, Name, __VA_ARGS__);        \
    void set##Name(PropertyArg<Type> value) { \
        m##Name = value;                      \
    }                                         \
    static_assert(true)
