#pragma once

class UIApplication;

// What the platform's own services mean on this desktop: links open through xdg-open and the
// settings address opens the settings sheet. Both hosts install these in the application they
// run; tests may replace them.
class HostServices {
public:
    static void install(UIApplication& application);
};
