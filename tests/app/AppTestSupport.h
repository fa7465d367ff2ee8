#pragma once

#include "platform/camera/FixedPictureCaptureSource.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/UIImage.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "tests/support/PixelMeasures.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class EditScreen;
class PreviewScreen;

using test_pixels::blockMeans;
using test_pixels::meanAbsoluteDifference;
using test_pixels::rgbPixels;
// Where a test puts a screenshot for people to look at: $TOONBOOTH_SCREENSHOTS, else
// <temp>/toonbooth-screenshots (made when missing).
std::string screenshotPath(const std::string& name);
// Makes `folder` afresh with links to the files of the build's own bundle, but for those
// `leftOut` accepts.
void linkBundleFiles(const std::filesystem::path& folder,
                     const std::function<bool(const std::filesystem::path& file)>& leftOut);

// The application launched headless in a fresh home, with a camera that sees a fixed photo.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Launches (again, for a fresh home) with `camera`; privacyAnswer as TestAppOptions.
    void launch(std::optional<bool> privacyAnswer = true);
    // As a new process over the same home would: the standard user defaults are read from their
    // file again (until the app is driven next).
    void readDefaultsAgain();
    // From launch to the home screen: the launch screen's half second.
    void waitForHome();
    // Home, camera, shutter, "Use Photo": the editor with the camera's photo.
    std::shared_ptr<EditScreen> openEditorFromCamera();
    void tapAction(const std::string& selector);
    // Runs the slides and overlays out.
    void settle(double seconds = 1.0) { app->advance(seconds); }

    std::shared_ptr<UINavigationController> navigation() const;
    std::shared_ptr<EditScreen> editScreen() const;
    std::shared_ptr<PreviewScreen> previewScreen() const;
    std::string documentsPath() const;
    std::string worksPath() const { return documentsPath() + "/MyWork"; }
    std::vector<std::string> works() const;
    std::vector<std::string> filesIn(const std::string& folder) const;
    // The photo library of the temporary home: its pictures folder.
    std::string libraryPath() const { return app->homePath() + "/Pictures"; }
    // A copy of the test photo exif-orientation/<photo> in the library, named `name`, last
    // written `minutesAgo` minutes ago (these photos carry no date of their own, so that is
    // their creation date). Its path.
    std::string addLibraryPhoto(const std::string& photo, const std::string& name, int minutesAgo) const;
    // Sets the file's last write to `minutesAgo` minutes ago.
    static void backdate(const std::string& path, int minutesAgo);

    std::shared_ptr<UIImage> photo = test_data::orientationPhoto("Landscape_1.jpg");
    std::shared_ptr<FixedPictureCaptureSource> camera = std::make_shared<FixedPictureCaptureSource>(photo);
    std::unique_ptr<TestApp> app;
    std::shared_ptr<AppContainer> relaunchedContainer;
};
