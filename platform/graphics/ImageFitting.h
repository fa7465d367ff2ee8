#pragma once

#include "platform/graphics/CGGeometry.h"

// How a picture of a given size is fitted into a box.
enum class ImageFitMode { AspectFit, AspectFill };

// The factor that brings displayed to the box: the largest that fits inside it (aspect fit) or
// the smallest that covers it (aspect fill). Above 1 means enlarging.
CGFloat fitScale(CGSize displayed, CGSize box, ImageFitMode mode);

// The size a picture shown at displayed takes in box: the largest that fits inside it (aspect
// fit) or the smallest that covers it (aspect fill), never larger than displayed, at least one
// pixel a side. A box with a negative side asks for the picture as it is.
CGSize fittedSize(CGSize displayed, CGSize box, ImageFitMode mode);
