#pragma once

#include "tools/make_assets/Canvas.h"

#include <filesystem>
#include <string>

// Writes the canvas as PNG, or as JPEG when the path ends in ".jpg". The file appears under
// its name only when complete. Returns an error text, empty on success.
std::string writeAsset(const Canvas& canvas, const std::filesystem::path& path);
