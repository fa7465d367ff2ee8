#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <type_traits>

// Names the instances of a parameterised test after their cases, so that test lists show the
// same readable name on every build: the parameter itself when it is text, else its `name`.
// Characters that test names cannot hold become '_'.
//
//   INSTANTIATE_TEST_SUITE_P(Photos, CartoonLook, testing::Values("Landscape_1"), CaseName());
struct CaseName {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        if constexpr (std::is_convertible_v<const Param&, std::string_view>)
            return identifier(info.param);
        else
            return identifier(info.param.name);
    }

    static std::string identifier(std::string_view text) {
        std::string name(text);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};
