#pragma once

#include <functional>
#include <string>

// A named pipe standing where a file is expected, to show that readers refuse it instead of
// waiting for a writer that never comes.
class Fifo {
public:
    explicit Fifo(std::string path);
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }
    const std::string& path() const { return path_; }

    // Runs work on a thread of its own; true when it ends within the seconds given. When it does
    // not, the pipe is opened for writing so that the blocked reader wakes up and ends anyway.
    bool endsWithoutAWriter(const std::function<void()>& work, double seconds = 5.0) const;

private:
    std::string path_;
    bool made_ = false;
};
