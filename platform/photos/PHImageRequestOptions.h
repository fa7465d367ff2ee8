#pragma once

// How an image request is delivered.
class PHImageRequestOptions {
public:
    // True: the result handler has run when the request returns, on the caller's thread.
    // False: it runs later on the main queue.
    bool synchronous = false;
};
