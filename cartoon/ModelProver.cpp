#include "cartoon/ModelProver.h"

#include "cartoon/ModelTrial.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/DescriptorWrite.h"
#include "platform/foundation/FileErrors.h"
#include "platform/foundation/RegularFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <glib.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(30);

std::string contentHash(const std::vector<uint8_t>& bytes) {
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size());
    std::string hash = hex;
    g_free(hex);
    return hash;
}

// The bytes in a memory file that the helper reads as its standard input: the helper tries
// exactly what was hashed, whatever happens to the file on disk meanwhile.
Result<int> memoryFileWith(const std::vector<uint8_t>& bytes) {
    const int fd = ::memfd_create("toonbooth-model", MFD_CLOEXEC);
    if (fd < 0) return systemError("The model couldn’t be handed to its trial", errno);
    if (const int code = writeFully(fd, bytes)) {
        ::close(fd);
        return systemError("The model couldn’t be handed to its trial", code);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string describe(const ChildExit& end) {
    switch (end.kind) {
    case ChildExit::Kind::Signaled:
        return "it ended by signal " + std::to_string(end.status) + " (SIG" +
               (sigabbrev_np(end.status) ? sigabbrev_np(end.status) : "?") + ")";
    case ChildExit::Kind::TimedOut:
        return "it did not end in time";
    case ChildExit::Kind::Exited:
        break;
    }
    return "it ended with status " + std::to_string(end.status);
}

} // namespace

std::vector<std::string> ModelProver::helperBesideExecutable() {
    return {AppPaths::executableFolder() + "/toonbooth-model-check"};
}

ModelProver& ModelProver::shared() {
    static auto* prover = new ModelProver(helperBesideExecutable(), kTimeLimit);
    return *prover;
}

Result<void> ModelProver::prove(const std::string& path) {
    const auto model = readRegularFile(path, kMaxModelBytes);
    if (!model) return model.error();
    return proveModel(*model, quotedFileName(path));
}

Result<void> ModelProver::proveModel(const std::vector<uint8_t>& model, const std::string& name) {
    const std::string hash = contentHash(model);
    std::lock_guard lock(mutex_);
    if (const auto known = verdicts_.find(hash); known != verdicts_.end()) return known->second;
    auto verdict = runTrial(model, name);
    // A verdict on the model (code 0) is kept; a helper that could not run says nothing of it.
    if (verdict || verdict.error().code == 0) verdicts_.emplace(hash, verdict);
    return verdict;
}

size_t ModelProver::trialsRun() const {
    std::lock_guard lock(mutex_);
    return trials_;
}

Result<void> ModelProver::runTrial(const std::vector<uint8_t>& model, const std::string& name) {
    const auto input = memoryFileWith(model);
    if (!input) return input.error();
    std::vector<std::string> arguments = helper_;
    arguments.push_back("/dev/stdin");
    auto helper = ChildProcess::spawn(arguments, {.standardInput = *input});
    ::close(*input);
    if (!helper) return helper.error();
    ++trials_;
    const auto end = helper->wait(timeLimit_);
    if (!end) return end.error();
    if (end->succeeded()) return {};
    if (end->kind == ChildExit::Kind::Exited && end->status == kHelperCannotRead)
        return systemError("The model " + name + " couldn’t be read for its trial run", EIO);
    return NSError{"The model " + name + " failed its trial run: " + describe(*end), 0};
}
