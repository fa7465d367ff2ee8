#pragma once

#include <string>

// The names a new file may take when its plain name is taken: "<stem><extension>", then
// "<stem><separator><n><extension>" for n = firstNumber, firstNumber + 1, ... with n written in
// three digits at least ("img_1704067200_007.jpg"), so that names of one stem sort by text in the
// order they were taken.
struct NumberedFileName {
    std::string stem; // may include the folder
    std::string extension;
    std::string separator = "_";
    int firstNumber = 1;

    // The name of the given choice: 0 is the plain name, 1 the first numbered one, ...
    std::string at(int choice) const;
};
