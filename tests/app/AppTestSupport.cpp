#include "AppTestSupport.h"

#include "ModelLoadGate.h"
#include "app/ApplicationClasses.h"
#include "app/Globals.h"
#include "cartoon/EditScreen.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/AppPaths.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string screenshotPath(const std::string& name) {
    const char* chosen = std::getenv("TOONBOOTH_SCREENSHOTS");
    const fs::path folder =
        chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path() / "toonbooth-screenshots";
    fs::create_directories(folder);
    return (folder / name).string();
}

void linkBundleFiles(const fs::path& folder, const std::function<bool(const fs::path& file)>& leftOut) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(AppPaths::executableFolder() + "/bundle"))
        if (!leftOut(entry.path())) fs::create_symlink(entry.path(), folder / entry.path().filename());
}

void AppTest::SetUp() {
    ASSERT_TRUE(photo) << "shared test photo missing";
    registerApplicationClasses();
    launch();
}

void AppTest::TearDown() {
    app.reset();
    ModelLoadGate::open();
    selectedTool = 0;
    isFromHistory = false;
}

void AppTest::launch(std::optional<bool> privacyAnswer) {
    app.reset();
    app = std::make_unique<TestApp>(TestAppOptions{.privacyAnswer = privacyAnswer, .captureSource = camera});
    ASSERT_TRUE(app->launched()) << app->launchError();
}

void AppTest::readDefaultsAgain() {
    relaunchedContainer = std::make_shared<AppContainer>(app->application()->container()->folders());
    AppContainer::makeCurrent(relaunchedContainer);
}

void AppTest::waitForHome() {
    app->advance(0.5);
    settle();
}

void AppTest::tapAction(const std::string& selector) {
    auto control = app->controlWithAction(selector);
    ASSERT_TRUE(control) << selector;
    app->tap(control);
}

std::shared_ptr<EditScreen> AppTest::openEditorFromCamera() {
    if (!std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController())) {
        waitForHome();
        tapAction("btnCaptureToEdit:");
        settle();
    }
    auto shutter = app->viewWithAccessibilityIdentifier("camera.shutter");
    if (!shutter) return nullptr;
    app->tap(shutter);
    app->tap(app->viewWithAccessibilityIdentifier("camera.usePhoto"));
    settle();
    return editScreen();
}

std::shared_ptr<UINavigationController> AppTest::navigation() const {
    return app->navigationController();
}

std::shared_ptr<EditScreen> AppTest::editScreen() const {
    return std::dynamic_pointer_cast<EditScreen>(app->topViewController());
}

std::shared_ptr<PreviewScreen> AppTest::previewScreen() const {
    return std::dynamic_pointer_cast<PreviewScreen>(app->topViewController());
}

std::string AppTest::addLibraryPhoto(const std::string& photo, const std::string& name,
                                     int minutesAgo) const {
    const std::string path = libraryPath() + "/" + name;
    fs::copy_file(test_data::path("exif-orientation/" + photo), path);
    backdate(path, minutesAgo);
    return path;
}

void AppTest::backdate(const std::string& path, int minutesAgo) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
}

std::string AppTest::documentsPath() const {
    return app->application()->container()->documents();
}

std::vector<std::string> AppTest::works() const {
    return filesIn(worksPath());
}

std::vector<std::string> AppTest::filesIn(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
