#include "platform/host/SdlMainQueueWakeup.h"

std::unique_ptr<SdlMainQueueWakeup> SdlMainQueueWakeup::create() {
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return nullptr;
    return std::unique_ptr<SdlMainQueueWakeup>(new SdlMainQueueWakeup(type));
}

void SdlMainQueueWakeup::wake() {
    if (pending_.exchange(true)) return;
    SDL_Event event{};
    event.type = eventType_;
    // A failed push (queue full) must not leave the flag set forever: the loop would never wake again.
    if (SDL_PushEvent(&event) != 1) pending_.store(false);
}

bool SdlMainQueueWakeup::takeIfWakeEvent(const SDL_Event& event) {
    if (event.type != eventType_) return false;
    pending_.store(false);
    return true;
}
