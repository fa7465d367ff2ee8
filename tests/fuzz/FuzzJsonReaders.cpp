// JSON from outside: the shared reader, and what the storyboard, the application manifest and
// the settings make of what it accepts. Whatever is accepted must be walkable without running
// out of stack, which the dumps below do recursively.
#include "platform/foundation/JsonReader.h"
#include "platform/ui/storyboard/StoryboardJsonReader.h"
#include "platform/ui/app/UIApplicationManifest.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto document = parseJson(text, "fuzz.json")) {
        const std::string again = document->dump();
        // What was read reads back the same.
        const auto reread = parseJson(again, "again.json");
        if (!reread || *reread != *document) std::abort();
    }
    (void)parseJson(text, "settings.json", {.maxDepth = 8});
    (void)StoryboardJsonReader::read(text, "Main.storyboard.json");
    (void)UIApplicationManifest::parse(std::string(text), "Info.json");
    return 0;
}
