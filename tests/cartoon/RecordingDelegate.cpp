#include "tests/cartoon/RecordingDelegate.h"

void ReportLog::add(ModelReport report) {
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(report));
}

std::vector<ModelReport> ReportLog::reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

std::vector<ModelReport::Kind> ReportLog::kinds() const {
    std::vector<ModelReport::Kind> kinds;
    for (const auto& report : reports())
        kinds.push_back(report.kind);
    return kinds;
}

void RecordingDelegate::modelDidFinishLoading() {
    log_->add({ModelReport::Kind::Loaded, std::this_thread::get_id(), nullptr});
}

void RecordingDelegate::modelDidFailProcessing() {
    log_->add({ModelReport::Kind::Failed, std::this_thread::get_id(), nullptr});
}

void RecordingDelegate::modelDidFinishProcessing(std::shared_ptr<UIImage> image) {
    log_->add({ModelReport::Kind::Finished, std::this_thread::get_id(), std::move(image)});
}
