#pragma once

// What the platform's own services mean on this desktop: links open through xdg-open and the
// settings address opens the settings sheet. Both hosts install these; tests may replace them.
class HostServices {
public:
    static void install();
};
