#pragma once

#include "tools/make_model/TfliteSchema.h"

#include <vector>

// Float convolution weights in the file's layout: [outChannels, kernelH, kernelW, inChannels].
struct ConvKernel {
    int outChannels = 0;
    int kernelH = 0;
    int kernelW = 0;
    int inChannels = 0;
    std::vector<float> weights;
    std::vector<float> bias;
    // Quantisation step of the int8 storage; 0 picks the one that maps the largest weight to 127.
    float step = 0.0f;
    // Applied by the convolution itself to its result.
    tflite_schema::Activation activation = tflite_schema::Activation::None;

    ConvKernel(int out, int kh, int kw, int in);
    float& at(int out, int y, int x, int in);
    float at(int out, int y, int x, int in) const;
};
