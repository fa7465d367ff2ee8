#include "platform/foundation/DescriptorWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Every byte arrives through a pipe that holds a fraction of them at a time; a failure comes
// back as its errno, so that a save names the cause (a full disk).
TEST(DescriptorWrite, WritesEverythingOrSaysWhyNot) {
    const std::vector<uint8_t> bytes(300'000, 0x5A);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ASSERT_GE(::fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
    size_t received = 0;
    std::thread reader([&] {
        uint8_t chunk[1000];
        ssize_t n = 0;
        while ((n = ::read(ends[0], chunk, sizeof chunk)) > 0)
            received += size_t(n);
    });
    EXPECT_EQ(writeFully(ends[1], bytes), 0);
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, bytes.size());

    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_EQ(writeFully(full, bytes), ENOSPC);
    ::close(full);
    EXPECT_EQ(writeFully(full, bytes), EBADF);
    EXPECT_EQ(writeFully(full, {}), 0) << "nothing to write, nothing done";
}
