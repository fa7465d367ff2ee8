#pragma once

// Makes mkdir() answer "No space left on device" for the application's Documents folder, as on
// a full disk (the folders inside then fail for want of it). Off unless a test turns it on.
class FullDisk {
public:
    static void fill();
    static void clear();
};
