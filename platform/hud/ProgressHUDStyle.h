#pragma once

// Raw values as the application's launch code sets them.
enum class ProgressHUDStyle { Light = 0, Dark = 1 };

// None lets touches through to the screen; Gradient dims the screen around the card and takes
// every touch while the overlay is up.
enum class ProgressHUDMaskType { None = 1, Gradient = 4 };

// What the card shows.
enum class ProgressHUDMode { Hidden, Spinner, Error, Info };
