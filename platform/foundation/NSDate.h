#pragma once

// A moment on the wall clock of DispatchClock::current(), so tests can fix "now".
class NSDate {
public:
    static NSDate date();
    static NSDate dateWithTimeIntervalSince1970(double seconds) { return NSDate(seconds); }

    double timeIntervalSince1970() const { return seconds_; }

private:
    explicit NSDate(double seconds) : seconds_(seconds) {}

    double seconds_;
};
