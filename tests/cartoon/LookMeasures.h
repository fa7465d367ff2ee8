#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <string_view>

// Measures of how cartoon-like a picture is next to its photo (both the same size).
//
// Luminance is 0.299 R + 0.587 G + 0.114 B on bytes. A pixel is a dark outline pixel when the
// cartoon's luminance there is below half the photo's. The photo's local gradient at a pixel is the
// length of the central-difference gradient of its luminance there (neighbours at the border repeat
// the edge).
struct LookMeasures {
    double photoTexture = 0;   // median 5x5 standard deviation of the photo's luminance
    double cartoonTexture = 0; // the same for the cartoon
    double darkNearEdges = 0; // share of pixels near the photo's strongest edges that are dark outline pixels
    double darkElsewhere = 0; // the same share everywhere else
    // Distinct colours at 5 bits per channel: the cartoon's count over the photo's.
    double colourRatio = 0;
    // Share of all pixels that are dark outline pixels where the photo's local gradient is at or
    // below its median: outlines drawn on noise or soft texture instead of real edges.
    double outlinesOnFlatAreas = 0;
};

// Goals of the cartoon look on the test photos, kept here with the measures so that neither
// drifts from the other.
namespace look_goals {

// A cartoon simplifies colours, it doesn't only smooth them.
inline constexpr double kMaxColourRatio = 0.6;

// Outlines on flat areas as the model drew them before they had to follow real edges (it drew
// dashes on skies and walls), per test photo. The goal is a tenth of that.
struct Baseline {
    const char* photo;
    double outlinesOnFlatAreas;
};
inline constexpr Baseline kBaselines[] = {{"Landscape_1", 1.03e-3}, {"Portrait_1", 3.40e-4}};

// A tenth of the photo's baseline; none for a photo without one.
std::optional<double> maxOutlinesOnFlatAreas(std::string_view photo);

} // namespace look_goals

LookMeasures measureLook(const CGImage& photo, const CGImage& cartoon);
