#include "platform/photos/UIImageWriteToSavedPhotosAlbum.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/photos/PhotoAlbumWriter.h"

namespace {

// Carries one save from the request to the completion.
struct SaveJob {
    std::shared_ptr<UIImage> image;
    std::weak_ptr<NSObject> target;
    bool hasTarget = false;
    UIImageSavedCompletion completion;
    void* contextInfo = nullptr;

    void finish(std::optional<NSError> error) const {
        if (!completion) return;
        DispatchQueue::main()->async([job = *this, error] {
            if (job.hasTarget && job.target.expired()) return;
            job.completion(job.image, error, job.contextInfo);
        });
    }
    void write() const {
        DispatchQueue::global(DispatchQoS::Utility)->async([job = *this] {
            auto saved = PhotoAlbumWriter().save(job.image);
            job.finish(saved ? std::nullopt : std::optional(saved.error()));
        });
    }
};

const NSError kAccessRefused{"This application has no access to the photo library."};

} // namespace

void UIImageWriteToSavedPhotosAlbum(std::shared_ptr<UIImage> image, Id completionTarget,
                                    UIImageSavedCompletion completionSelector, void* contextInfo) {
    SaveJob job{std::move(image), completionTarget, completionTarget != nullptr,
                std::move(completionSelector), contextInfo};
    switch (PHPhotoLibrary::authorizationStatus()) {
    case PHAuthorizationStatus::Authorized:
        return job.write();
    case PHAuthorizationStatus::NotDetermined:
        return PHPhotoLibrary::requestAuthorization([job](PHAuthorizationStatus status) {
            if (status == PHAuthorizationStatus::Authorized) return job.write();
            job.finish(kAccessRefused);
        });
    default:
        return job.finish(kAccessRefused);
    }
}
