#pragma once

// Storyboard files (resources/<Name>.storyboard.json) describe every screen of the app.
//
//   {
//     "initialViewController": {"root": "Launch", "navigationController": true},
//     "scenes": {                                  // by storyboard identifier
//       "Home": {
//         "class": "HomeScreen",                   // registered with ScreenRegistration
//         "title": "Home",                         // optional controller title
//         "navigationItem": {                      // optional
//           "title": "Toonbooth",
//           "leftBarButtonItem":  {"image": "icon_back", "selector": "btnBack:"},
//           "rightBarButtonItem": {"title": "Done", "selector": "btnDone:", "outlet": "btnDoneItem",
//                                  "enabled": false, "tintColor": "#000000"}
//         },
//         "view": {                                // the root view; frame defaults to the screen
//           "backgroundColor": "#FFFFFF",
//           "subviews": [
//             {"type": "UIButton", "frame": [20, 120, 350, 48], "title": "Camera",
//              "actions": [{"event": "touchUpInside", "selector": "btnCaptureToEdit:"}]},
//             {"type": "UICollectionView", "frame": [0, 180, 390, 600], "outlet": "collectionViewHistory",
//              "scrollDirection": "vertical", "sectionInset": [12, 12, 12, 12],
//              "minimumLineSpacing": 12, "minimumInteritemSpacing": 12,
//              "dataSource": "owner", "delegate": "owner",
//              "prototypes": [{"reuseIdentifier": "CollectionViewCellHistory",
//                              "class": "CollectionViewCell", "size": [177, 177],
//                              "view": {"subviews": [{"type": "UIImageView", "frame": [0, 0, 177, 177],
//                                                     "outlet": "ivImage"}]}}]}
//           ]
//         },
//         "segues": [{"identifier": "segue_edit", "destination": "Edit", "kind": "show"}]
//       }
//     }
//   }
//
// Views. "type" (required below the root): a registered view type (ViewRegistration.h):
// UIView, UILabel, UIImageView, UIButton, UISlider, UICollectionView, or one of the
// application's. Each type reads its own keys and those of the class it inherits from.
// "frame": [x, y, width, height] in points of the 390 x 844 screen (required below the root).
// Every scene's view fills the whole screen; the navigation bar, when shown, covers its top 44
// points, so lay content out below it.
// Any view (UIView's keys): "frame", "autoresizing" (flexibleLeftMargin, flexibleWidth,
// flexibleRightMargin, flexibleTopMargin, flexibleHeight, flexibleBottomMargin),
// "backgroundColor", "cornerRadius", "clipsToBounds", "hidden", "alpha" (0...1),
// "accessibilityIdentifier", "tag", "userInteractionEnabled", "tintColor", "contentMode"
// (scaleToFill, scaleAspectFit, scaleAspectFill); and beside the keys, "outlet", "subviews".
// UILabel: "text", "font", "textColor", "alignment" (left, center, right), "numberOfLines".
// UIImageView: "image" (bundle resource name).
// UIButton: "title", "titleColor", "font", "image", "contentMode" (of the image), "enabled",
// "actions". UISlider: "min", "max", "value", "enabled", "actions".
// UICollectionView: "scrollDirection" (vertical, horizontal), "itemSize" [w, h],
// "sectionInset" [top, left, bottom, right], "minimumLineSpacing", "minimumInteritemSpacing",
// "dataSource" and "delegate" ("owner": the scene's controller), "prototypes".
// Any control takes "actions", any collection view "dataSource", "delegate" and "prototypes".
// Colours: "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with components 0...1.
// Fonts: {"name": "Product Sans Bold", "size": 18}, or the system font {"size": 17, "bold": true}.
// Actions: [{"event": touchUpInside | touchDown | touchUpOutside | valueChanged, "selector": "btnDone:"}].
// Prototype cells: "reuseIdentifier", "class" (a registered cell class, default
// UICollectionViewCell), "size" [w, h], "view" (the cell's content view: looks and subviews;
// outlets and actions inside a prototype belong to the cell's class).
// Segues: "kind" show (push on the navigation controller) or present (modal); default show.
// "initialViewController": the root scene, inside a navigation controller unless
// "navigationController" is false.
//
// Loading checks everything (unknown keys too) and stops at the first problem with one
// message naming the file, the line and column, and the place: "Main.storyboard.json:14:11:
// scene 'Home', view.subviews[1] ('ivImage'): class 'HomeScreen' has no outlet 'ivImage'".

#include "platform/foundation/Result.h"
#include "platform/ui/storyboard/StoryboardDocument.h"

#include <memory>
#include <string>
#include <string_view>

// Reads and checks a storyboard against the classes registered so far.
class StoryboardLoader {
public:
    static Result<std::shared_ptr<const StoryboardDocument>> loadText(std::string_view text,
                                                                      const std::string& fileName);
    static Result<std::shared_ptr<const StoryboardDocument>> loadFile(const std::string& path);
};
