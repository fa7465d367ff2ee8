#pragma once

#include "platform/foundation/AppContainer.h"

#include <memory>
#include <string>

// A fresh temporary home for one test and an application container whose folders lie inside it,
// laid out as a user without XDG settings has them (.local/share/toonbooth/Documents,
// .config/toonbooth, Pictures, .cache). The container is made current at once, so the
// platform's static entry points use it while nothing else is made current; the process's
// environment is left alone. Everything is removed afterwards. A folder given from outside (a
// benchmark's generated library or works) is used as it is and left in place; the others lie in
// the home.
class TestEnvironment {
public:
    explicit TestEnvironment(const AppContainer::Folders& given = {});
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::string& home() const { return home_; }
    const std::shared_ptr<AppContainer>& container() const { return container_; }

private:
    std::string home_;
    std::shared_ptr<AppContainer> container_;
};
