#pragma once

#include "platform/foundation/NSObject.h"

#include <optional>
#include <string>

// A file or web address. A value type; wrap it in a shared_ptr where an Id is needed.
class NSURL : public NSObject {
public:
    static NSURL fileURLWithPath(std::string path);
    // nullopt for text that is not a URL (no scheme, spaces, control characters).
    static std::optional<NSURL> URLWithString(const std::string& text);

    const std::string& absoluteString() const { return text_; }
    std::string scheme() const;
    // The path, percent-decoded.
    std::string path() const;
    std::string lastPathComponent() const;
    bool isFileURL() const { return scheme() == "file"; }
    NSURL URLByAppendingPathComponent(const std::string& component) const;

    bool operator==(const NSURL& other) const { return text_ == other.text_; }

private:
    explicit NSURL(std::string text) : text_(std::move(text)) {}

    std::string text_;
};
