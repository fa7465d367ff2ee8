#include "platform/ui/storyboard/StoryboardJsonLocator.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

using nlohmann::json;

namespace {

// Hands the parser the text character by character and keeps how far it has read.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        *furthest_ = std::max(*furthest_, ++at_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

std::vector<std::string> pointerTokens(const std::string& pointer) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < pointer.size();) {
        std::size_t next = std::min(pointer.find('/', at + 1), pointer.size());
        std::string token;
        for (std::size_t i = at + 1; i < next; ++i) {
            if (pointer[i] == '~' && i + 1 < next) {
                token += pointer[++i] == '1' ? '/' : '~';
            } else {
                token += pointer[i];
            }
        }
        tokens.push_back(std::move(token));
        at = next;
    }
    return tokens;
}

// Follows the parser's events, keeping the path of the container it is in, and stops once the
// target is reached. A token starts at the first character after the previous token that is
// no whitespace, comma or colon.
class PointerFinder : public nlohmann::json_sax<json> {
public:
    PointerFinder(std::string_view text, const char* const* furthest, std::vector<std::string> target)
        : text_(text), furthest_(furthest), target_(std::move(target)) {}

    std::size_t offset() const { return best_; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        std::size_t start = tokenStart();
        containers_.back().key = name;
        return reach(name, start);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Container {
        bool isArray = false;
        std::size_t nextIndex = 0;
        std::string key; // the member being read
    };

    std::size_t tokenStart() {
        std::size_t at = end_;
        while (at < text_.size() && std::string_view(" \t\r\n,:").find(text_[at]) != std::string_view::npos)
            ++at;
        end_ = static_cast<std::size_t>(*furthest_ - text_.data());
        return at;
    }

    // A value starts: an array element is reached here, an object member was at its key.
    bool enter(std::size_t start) {
        if (containers_.empty()) return true;
        Container& container = containers_.back();
        if (!container.isArray) {
            token_ = container.key;
            return true;
        }
        token_ = std::to_string(container.nextIndex++);
        return reach(token_, start);
    }

    bool value() { return enter(tokenStart()); }

    bool open(bool isArray) {
        bool goOn = enter(tokenStart());
        if (!containers_.empty()) path_.push_back(token_);
        containers_.push_back({isArray});
        return goOn;
    }

    bool close() {
        tokenStart();
        containers_.pop_back();
        if (!containers_.empty()) path_.pop_back();
        return true;
    }

    // False (stop) once the whole target is reached.
    bool reach(const std::string& token, std::size_t start) {
        std::size_t depth = path_.size() + 1;
        if (depth > target_.size() || target_[path_.size()] != token ||
            !std::equal(path_.begin(), path_.end(), target_.begin()))
            return true;
        best_ = start;
        return depth < target_.size();
    }

    std::string_view text_;
    const char* const* furthest_;
    std::vector<std::string> target_;
    std::vector<Container> containers_;
    std::vector<std::string> path_; // of the innermost container
    std::string token_;             // of the value being entered
    std::size_t end_ = 0;           // of the previous token
    std::size_t best_ = 0;
};

} // namespace

TextPosition StoryboardJsonLocator::locate(std::string_view text, const std::string& pointer) {
    const char* furthest = text.data();
    PointerFinder finder(text, &furthest, pointerTokens(pointer));
    json::sax_parse(CountingIterator(text.data(), &furthest),
                    CountingIterator(text.data() + text.size(), &furthest), &finder);
    return textPositionOf(text, finder.offset());
}

std::string StoryboardJsonLocator::memberPointer(const std::string& pointer, std::string_view key) {
    std::string escaped = pointer + "/";
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}
