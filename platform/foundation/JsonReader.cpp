#include "platform/foundation/JsonReader.h"

#include "platform/foundation/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

using nlohmann::json;

TextPosition textPositionOf(std::string_view text, size_t offset) {
    TextPosition position;
    for (size_t i = 0; i < std::min(offset, text.size()); ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

namespace {

NSError refusal(std::string_view text, const std::string& sourceName, size_t offset,
                const std::string& what) {
    const TextPosition at = textPositionOf(text, offset);
    return {sourceName + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + what,
            EINVAL};
}

// The offset of the first '[' or '{' that opens level maxDepth + 1, strings skipped. Exact for
// well-formed text; in malformed text the parser stops at the fault before it would go deeper.
std::optional<size_t> firstTooDeep(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// The parser's own words without its prefix ("[json.exception...] parse error at ...: ").
std::string parserDetail(const std::string& what) {
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Builds the document from the parser's events; keeps the place and words of the first error.
class DocumentBuilder {
public:
    json document;
    std::optional<std::pair<size_t, std::string>> failure; // offset, words

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(json::binary(std::move(value))); }
    bool start_object(size_t) { return open(json::object()); }
    bool key(json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(json::array()); }
    bool end_array() { return close(); }
    bool parse_error(size_t position, const std::string& lastToken, const json::exception& error) {
        // A number out of range is reported after its last character: name where it starts.
        if (error.id == 406)
            failure = {position - std::min(position, lastToken.size()), "number out of range: " + lastToken};
        else
            failure = {position > 0 ? position - 1 : 0, "malformed JSON: " + parserDetail(error.what())};
        return false;
    }

private:
    json* place(json value) {
        if (open_.empty()) {
            document = std::move(value);
            return &document;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool add(json value) {
        place(std::move(value));
        return true;
    }
    bool open(json container) {
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<json*> open_;
    json::string_t key_;
};

} // namespace

Result<json> parseJson(std::string_view text, const std::string& sourceName, const JsonLimits& limits) {
    if (const auto tooDeep = firstTooDeep(text, limits.maxDepth))
        return refusal(text, sourceName, *tooDeep,
                       "JSON nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    DocumentBuilder builder;
    const bool parsed = json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.failure) return refusal(text, sourceName, builder.failure->first, builder.failure->second);
    if (!parsed) return refusal(text, sourceName, text.size(), "malformed JSON");
    return std::move(builder.document);
}

Result<json> readJsonFile(const std::string& path, size_t maxBytes, const std::string& sourceName,
                          const JsonLimits& limits) {
    auto bytes = readRegularFile(path, maxBytes);
    if (!bytes) return bytes.error();
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return parseJson(text, sourceName, limits);
}
