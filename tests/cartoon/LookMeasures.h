#pragma once

#include "platform/graphics/CGImage.h"

// Measures of how cartoon-like a picture is next to its photo (both the same size).
struct LookMeasures {
    double photoTexture = 0;   // median 5x5 standard deviation of the photo's luminance
    double cartoonTexture = 0; // the same for the cartoon
    double darkNearEdges = 0;  // share of pixels near the photo's strongest edges that the cartoon darkens
    double darkElsewhere = 0;  // the same share everywhere else
};

LookMeasures measureLook(const CGImage& photo, const CGImage& cartoon);
