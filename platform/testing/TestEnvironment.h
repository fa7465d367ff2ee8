#pragma once

#include <map>
#include <optional>
#include <string>

// A fresh temporary home for one test: HOME and the XDG data, config, cache and pictures folders
// point into it while this object lives; everything is put back and removed afterwards.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::string& home() const { return home_; }

private:
    void set(const char* name, const std::string& value);

    std::string home_;
    std::map<std::string, std::optional<std::string>> saved_;
};
