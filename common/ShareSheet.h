#pragma once

#include "platform/ui/controllers/UIActivityViewController.h"

#include <vector>

class UIViewController;

// The system share sheet with these items and no activities of the application's own, presented
// from the screen, animated; where it shows as a popover it points at the strip x 0, y 0, the
// width of the screen's view, 300 points high. What the user does in it is not observed.
void presentShareSheet(UIViewController& screen, std::vector<UIActivityItem> items);
