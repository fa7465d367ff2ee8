#include "platform/foundation/NSStringNormalization.h"

#include <glib.h>
#include <memory>

std::string precomposedStringWithCanonicalMapping(const std::string& text) {
    std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(text.data(), gssize(text.size()), G_NORMALIZE_NFC), &g_free);
    return composed ? std::string(composed.get()) : text;
}
