#include "tools/make_model/ConvKernel.h"

#include <cstddef>

ConvKernel::ConvKernel(int out, int kh, int kw, int in)
    : outChannels(out), kernelH(kh), kernelW(kw), inChannels(in),
      weights(static_cast<size_t>(out * kh * kw * in), 0.0f), bias(static_cast<size_t>(out), 0.0f) {}

float& ConvKernel::at(int out, int y, int x, int in) {
    return weights[static_cast<size_t>(((out * kernelH + y) * kernelW + x) * inChannels + in)];
}

float ConvKernel::at(int out, int y, int x, int in) const {
    return weights[static_cast<size_t>(((out * kernelH + y) * kernelW + x) * inChannels + in)];
}
