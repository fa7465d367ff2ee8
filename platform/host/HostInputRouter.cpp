#include "platform/host/HostInputRouter.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/events/UIEventDispatcher.h"

#include <type_traits>

HostInputRouter::HostInputRouter(std::weak_ptr<UIApplication> application)
    : application_(std::move(application)), dispatcher_(std::make_unique<UIEventDispatcher>()) {}

HostInputRouter::~HostInputRouter() = default;

void HostInputRouter::deliver(const HostInputEvent& event) {
    // Input goes to whichever window is key now; a hidden window takes none.
    auto application = application_.lock();
    auto window = application ? application->keyWindow() : nullptr;
    if (!window || window->isHidden()) return;
    dispatcher_->setRoot(window);
    std::visit(
        [this](const auto& input) {
            using T = std::decay_t<decltype(input)>;
            if constexpr (std::is_same_v<T, HostTouch>) {
                switch (input.phase) {
                case HostTouchPhase::Began:
                    return dispatcher_->touchBegan(input.touchId, input.point, input.tapCount);
                case HostTouchPhase::Moved:
                    return dispatcher_->touchMoved(input.touchId, input.point);
                case HostTouchPhase::Ended:
                    return dispatcher_->touchEnded(input.touchId, input.point);
                case HostTouchPhase::Cancelled:
                    return dispatcher_->touchCancelled(input.touchId);
                }
            } else if constexpr (std::is_same_v<T, HostWheel>) {
                dispatcher_->wheel(input.point, input.dx, input.dy, input.shift);
            } else {
                dispatcher_->multigesture(input.center, input.rotation, input.distanceDelta);
            }
        },
        event);
}
