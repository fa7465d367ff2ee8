#pragma once

#include "platform/foundation/NSError.h"
#include "platform/foundation/NumberedFileName.h"
#include "platform/graphics/UIImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The folder of saved works, inside Documents.
inline const std::string kWorksFolderName = "MyWork";
// What the user sees when a picture cannot be stored.
inline const std::string kSaveFailureText = "Something wemt wrong.\n Try again later.";

// How a save of a work ended.
struct WorkFileResult {
    enum class Outcome {
        Written,     // the file holds the JPEG
        NoData,      // the encoder gave nothing: nothing written, nothing to report
        WriteFailed, // error says why
    };
    Outcome outcome = Outcome::NoData;
    std::string path;
    NSError error;
};

// Stores a picture as a new work: a JPEG of the best quality, named "img_" + whole seconds
// since 1970 + ".jpg" in Documents/MyWork (made again when missing), written atomically. An
// existing work is never replaced, also not one that another running copy has just saved: the
// name then gets "_001", "_002", ... before ".jpg", so that the names still sort newest first.
WorkFileResult writeWorkFile(const std::shared_ptr<UIImage>& image);

// Documents/MyWork; nullopt when there is no Documents folder.
std::optional<std::string> worksFolderPath();

// "img_<seconds>.jpg", then "img_<seconds>_001.jpg", "img_<seconds>_002.jpg", ...
NumberedFileName workFileNames(int64_t seconds);
