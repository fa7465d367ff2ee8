#pragma once

#include "platform/foundation/NSError.h"

#include <cassert>
#include <utility>
#include <variant>

// What a platform call gives back when it can fail: its value, or an NSError saying why. The one way
// internal platform APIs report failure; the calls that the application's screens make by name
// (UIImageJPEGRepresentation and the like) keep their own shapes.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(NSError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return checked(); }
    const T& value() const& { return const_cast<Result*>(this)->checked(); }
    T&& value() && { return std::move(checked()); }
    T* operator->() { return &checked(); }
    const T* operator->() const { return &const_cast<Result*>(this)->checked(); }
    T& operator*() & { return checked(); }
    const T& operator*() const& { return const_cast<Result*>(this)->checked(); }

    const NSError& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }

private:
    T& checked() {
        assert(ok());
        return std::get<0>(state_);
    }
    std::variant<T, NSError> state_;
};

// Success, or an NSError saying why not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(NSError error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const NSError& error() const {
        assert(failed_);
        return error_;
    }

private:
    NSError error_;
    bool failed_ = false;
};
