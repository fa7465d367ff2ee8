#pragma once

// Time for dispatch deadlines: the clock interface, the hand-driven clock and the deadline types.
#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/DispatchTime.h"
#include "platform/dispatch/ManualClock.h"
