#pragma once

#include "platform/foundation/NSError.h"

#include <string>

// The file's last path component in curly quotes, as the platform's messages name files: “img_1.jpg”.
std::string quotedFileName(std::string path);

// "<what>: <the system's words for code>", carrying code as the error's errno.
NSError systemError(const std::string& what, int code);

// "The file “<name>” couldn’t be saved: <the system's words for code>".
NSError saveError(const std::string& path, int code);
