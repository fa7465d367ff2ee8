#pragma once

#include "platform/foundation/Result.h"

#include <memory>
#include <string>

class UIApplication;

// The launch of an application that UIApplicationMain and the test driver share, on the main
// thread:
//  1. read the manifest (bundle "Info.json") and register its fonts;
//  2. make the application delegate by its registered name and send didFinishLaunchingWithOptions;
//  3. ask the delegate for the configuration of the one window scene and look its name up in the
//     manifest: the scene delegate class and the storyboard;
//  4. make the scene and its delegate, a window of the screen's size whose root is the
//     storyboard's initial controller, and give the delegate that window;
//  5. send willConnectToSession, show the window (key and visible), then
//     sceneWillEnterForeground and sceneDidBecomeActive.
class UIApplicationLauncher {
public:
    // An error is one line saying what is missing or wrong.
    static Result<void> launch(const std::shared_ptr<UIApplication>& application,
                               const std::string& delegateClassName);
};
