#pragma once

#include <memory>

// shared_from_this() as the derived class: sharedFrom(this) inside any NSObject subclass.
template <class Derived>
std::shared_ptr<Derived> sharedFrom(Derived* self) {
    return std::static_pointer_cast<Derived>(self->shared_from_this());
}
template <class Derived>
std::shared_ptr<const Derived> sharedFrom(const Derived* self) {
    return std::static_pointer_cast<const Derived>(self->shared_from_this());
}
