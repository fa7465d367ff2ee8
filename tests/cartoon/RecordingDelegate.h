#pragma once

#include "cartoon/CartoonGanModelDelegate.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// What a CartoonGanModel reported, in order, with the thread each report ran on.
struct ModelReport {
    enum class Kind { Loaded, Failed, Finished };
    Kind kind;
    std::thread::id thread;
    std::shared_ptr<UIImage> image;
};

class ReportLog {
public:
    void add(ModelReport report);
    std::vector<ModelReport> reports() const;
    std::vector<ModelReport::Kind> kinds() const;

private:
    mutable std::mutex mutex_;
    std::vector<ModelReport> reports_;
};

// Writes every report into a log that may outlive the delegate.
class RecordingDelegate : public CartoonGanModelDelegate {
public:
    explicit RecordingDelegate(std::shared_ptr<ReportLog> log) : log_(std::move(log)) {}

    void modelDidFinishLoading() override;
    void modelDidFailProcessing() override;
    void modelDidFinishProcessing(std::shared_ptr<UIImage> image) override;

private:
    std::shared_ptr<ReportLog> log_;
};
