#include "platform/foundation/NumberedFileName.h"

#include <cstdio>

std::string NumberedFileName::at(int choice) const {
    if (choice <= 0) return stem + extension;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", firstNumber + choice - 1);
    return stem + separator + number + extension;
}
