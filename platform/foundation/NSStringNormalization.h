#pragma once

#include <string>

// The text in Unicode's canonical composed form (NFC), as precomposedStringWithCanonicalMapping
// gives it, so that texts that look the same compare the same. Text that is not UTF-8 (a file
// name can be any bytes) comes back as it is.
std::string precomposedStringWithCanonicalMapping(const std::string& text);
