#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

template <class Signature = void()>
class Callback;

/// A stored function that is safe to call when empty (it then gives a default result) and that may be replaced or
/// destroyed, together with its owner, while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
    using Function = std::function<Result(Args...)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<std::conjunction_v<std::negation<std::is_same<F, Callback>>,
                                                                   std::is_invocable_r<Result, F&, Args...>>>>
    Callback(F callable) {
        if (Function function(std::move(callable)); function) {
            mFunction = std::make_shared<Function>(std::move(function));
        }
    }

    /// A callable that has no use for the arguments may leave them all out.
    template <class F, std::enable_if_t<std::conjunction_v<std::negation<std::is_invocable<F&, Args...>>,
                                                           std::is_invocable_r<Result, F&>>,
                                        int> = 0>
    Callback(F callable) : Callback([callable](Args...) mutable { return static_cast<Result>(callable()); }) {}

    explicit operator bool() const { return mFunction != nullptr; }

    Result operator()(Args... args) const {
        if (const auto running = mFunction) return (*running)(std::forward<Args>(args)...);
        return Result();
    }

private:
    std::shared_ptr<Function> mFunction;
};
