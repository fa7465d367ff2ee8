#include "app/ApplicationClasses.h"

#include "app/AppDelegate.h"
#include "app/HomeScreen.h"
#include "app/SceneDelegate.h"
#include "app/SettingScreen.h"
#include "app/ViewController.h"
#include "cartoon/EditScreen.h"
#include "common/CollectionViewCell.h"
#include "compose/CollageScreen.h"
#include "compose/PhotoBlendScreen.h"
#include "compose/ShapeScreen.h"
#include "compose/ZoomRotatePanImageView.h"
#include "picker/SelectImageScreen.h"
#include "platform/ui/app/UIApplicationClassRegistry.h"
#include "works/HistoryScreen.h"
#include "works/PreviewScreen.h"

#include <mutex>

void registerApplicationClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        UIApplicationClassRegistry& registry = UIApplicationClassRegistry::shared();
        registry.registerApplicationDelegate<AppDelegate>("AppDelegate");
        registry.registerSceneDelegate<SceneDelegate>("SceneDelegate");
        ViewController::registerWithStoryboard();
        HomeScreen::registerWithStoryboard();
        SettingScreen::registerWithStoryboard();
        HistoryScreen::registerWithStoryboard();
        EditScreen::registerWithStoryboard();
        PreviewScreen::registerWithStoryboard();
        SelectImageScreen::registerWithStoryboard();
        PhotoBlendScreen::registerWithStoryboard();
        CollectionViewCell::registerWithStoryboard();
        ZoomRotatePanImageView::registerWithStoryboard();
        CollageScreen::registerWithStoryboard();
        ShapeScreen::registerWithStoryboard();
    });
}
