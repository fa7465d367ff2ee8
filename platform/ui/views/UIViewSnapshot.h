#pragma once

#include "platform/foundation/Result.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIView.h"

#include <memory>

// The view and its subviews as they look now, in an image of the view's frame size at the main
// screen's scale, not opaque, orientation up: the picture that the editors save. An error when
// the frame holds no whole pixel.
Result<std::shared_ptr<UIImage>> UIViewSnapshotImage(const UIView& view);
