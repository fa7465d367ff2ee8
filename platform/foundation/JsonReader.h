#pragma once

#include "platform/foundation/Result.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// A place in a text: line and column from 1, the column in bytes.
struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// Where byte offset falls in text; an offset past the end gives the end.
TextPosition textPositionOf(std::string_view text, size_t offset);

// What a JSON document from outside (a bundle resource, a settings file) may be.
struct JsonLimits {
    // Arrays and objects open at once. Code that walks a document recurses once per level;
    // a limit keeps a hostile file from exhausting the stack.
    size_t maxDepth = 64;
};

// The one way JSON from outside is read. Refuses, with one line "<source>:<line>:<column>: <what>",
// malformed text, nesting deeper than limits.maxDepth (found before any value is built) and
// numbers outside the range of a double ("1e309"). The error's code is EINVAL.
Result<nlohmann::json> parseJson(std::string_view text, const std::string& sourceName,
                                 const JsonLimits& limits = {});

// A regular file of at most maxBytes, parsed as above; sourceName names it in messages.
Result<nlohmann::json> readJsonFile(const std::string& path, size_t maxBytes, const std::string& sourceName,
                                    const JsonLimits& limits = {});
