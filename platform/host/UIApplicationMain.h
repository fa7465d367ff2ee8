#pragma once

// Launches the application (see UIApplicationLauncher) in the desktop window and runs it until
// the window is closed. principalClassName must be null (the standard application class);
// delegateClassName names a class registered with UIApplicationClassRegistry.
// Returns the process's exit status; a launch that cannot go on prints one line and returns 1.
int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);
