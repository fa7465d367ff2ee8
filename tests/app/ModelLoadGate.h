#pragma once

// Holds every load of a model file until opened, so a test can act while a model is still
// loading. Open unless a test closes it.
class ModelLoadGate {
public:
    static void close();
    static void open();
};
