#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>

class PHAsset;
class PhotoCropView;
class PhotoLibraryGridView;
class UIImage;

// The photo-library side of the image picker: the library's grid and, when editing is allowed,
// the step that frames a square of the chosen photo. The grid's Cancel ends the picking; the
// editing step's Cancel goes back to the grid.
class PhotoLibraryPickerView : public UIView {
public:
    // edited is null when editing is off.
    using PickHandler =
        std::function<void(std::shared_ptr<UIImage> original, std::shared_ptr<UIImage> edited)>;

    explicit PhotoLibraryPickerView(const CGRect& frame);
    static std::shared_ptr<PhotoLibraryPickerView> make(const CGRect& frame);

    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }
    void setPickHandler(PickHandler handler) { pickHandler_ = std::move(handler); }
    void setCancelHandler(std::function<void()> handler) { cancelHandler_ = std::move(handler); }
    // Lists the library, newest first.
    void loadLibrary();

    std::shared_ptr<PhotoLibraryGridView> gridView() const { return grid_; }
    // Null unless the editing step is on screen.
    std::shared_ptr<PhotoCropView> cropView() const;

private:
    void build();
    void pick(const std::shared_ptr<PHAsset>& asset);
    void showCrop(std::shared_ptr<UIImage> photo);
    void closeCrop();

    bool allowsEditing_ = false;
    PickHandler pickHandler_;
    std::function<void()> cancelHandler_;
    std::shared_ptr<PhotoLibraryGridView> grid_;
    std::shared_ptr<PhotoCropView> crop_;
};
