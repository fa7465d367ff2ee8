#include "tools/make_model/CartoonNetwork.h"
#include "tools/make_model/TfliteModelWriter.h"

#include <cstdio>

// Writes the cartoon model to the path given as the only argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_model <output.tflite>\n");
        return 2;
    }
    if (!writeModelFile(argv[1], buildCartoonModel())) {
        std::fprintf(stderr, "make_model: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
