#include "tests/support/Fifo.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

Fifo::Fifo(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
}

Fifo::~Fifo() {
    if (made_) ::unlink(path_.c_str());
}

bool Fifo::endsWithoutAWriter(const std::function<void()>& work, double seconds) const {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) return true;
    // Wake the reader: a writer that closes at once makes its open() return and its read() see the end.
    const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    done.wait();
    return false;
}
