#pragma once

#include <memory>

// Base of every platform object that can be a sender or an "any object".
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    virtual ~NSObject() = default;
};

using Id = std::shared_ptr<NSObject>;
