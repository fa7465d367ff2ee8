#pragma once

// Makes the application's delegates, screens and cells known by the names that the entry
// point, the manifest and the storyboard use. Call before launching; later calls do nothing.
void registerApplicationClasses();
