#pragma once

#include "platform/ui/controllers/UIViewController.h"

// The launch screen: shown without the navigation bar, it moves on to the home screen half a
// second after its view has loaded.
class ViewController : public UIViewController {
public:
    static void registerWithStoryboard();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Schedules the move to the home screen.
    virtual void goToStart();

private:
    void openStartScreen();
    void setNavigationBarHidden(bool hidden);
};
