#pragma once

#include "platform/ui/controllers/UIViewController.h"

// Back, inviting others with a link to the application's store page, rating it there, and the
// maker's other applications. The links are deployment configuration: the manifest's "links".
class SettingScreen : public UIViewController {
public:
    static void registerWithStoryboard();

    void viewDidLoad() override;
    void btnBack(Id sender);
    void btnShare(Id sender);
    void btnRate(Id sender);
    void btnMoreApps(Id sender);

private:
    void shareApp();
    void rateApp();
    void openMoreApps();
};
