// The small objects that travel with notifications.
#pragma once

#include <optional>

#include "core/Ref.h"

template <class T>
struct ValueRef : Ref {
    explicit ValueRef(T initial) : value(initial) {}

    static ValueRef* create(T initial) { return make<ValueRef>(initial); }

    /// What a notification's object holds; nothing when there is no object or one of another kind.
    static std::optional<T> from(const Ref* object) {
        const auto* holder = dynamic_cast<const ValueRef*>(object);
        return holder ? std::optional(holder->value) : std::nullopt;
    }

    T value;
};

using IntRef = ValueRef<int>;
using BoolRef = ValueRef<bool>;
