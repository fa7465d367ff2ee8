#include "cartoon/ModelProver.h"

#include "tests/cartoon/TinyModels.h"
#include "tests/support/Fifo.h"
#include "tests/support/ModelMutations.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class ModelProverTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::vector<uint8_t>& bytes) {
        const auto path = folder_ / "cartoongan_int8.tflite";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    static std::vector<std::string> helper() { return ModelProver::helperBesideExecutable(); }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("model-prover-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    ModelProver prover_{helper(), 30s};
};

// Models that load and run, and models the library refuses cleanly, do not harm the process:
// both pass, and the verdict is kept for the content.
TEST_F(ModelProverTest, ModelsThatDoNotCrashPassOnceForTheirContent) {
    const auto valid = tiny_models::negating();
    auto notTfl3 = valid;
    notTfl3[4] = 'X';
    for (const auto& model :
         {valid, notTfl3, std::vector<uint8_t>(4096, 0xA5), tiny_models::unallocatable()}) {
        const size_t before = prover_.trialsRun();
        const auto path = write(model);
        EXPECT_TRUE(prover_.prove(path));
        EXPECT_TRUE(prover_.prove(path));
        EXPECT_EQ(prover_.trialsRun(), before + 1) << "one trial per content";
    }
    EXPECT_TRUE(prover_.prove(write(valid)));
    EXPECT_EQ(prover_.trialsRun(), 4u);
}

// Each of these crashes TensorFlow Lite; in this process it would end the application.
TEST_F(ModelProverTest, ModelsThatCrashTheLibraryFailTheirTrial) {
    const auto model = model_mutations::bundledModel();
    EXPECT_TRUE(prover_.prove(write(model)));
    for (const auto& mutation : model_mutations::crashing()) {
        SCOPED_TRACE(mutation.name);
        const auto path = write(model_mutations::applied(model, mutation));
        const auto verdict = prover_.prove(path);
        ASSERT_FALSE(verdict) << "the fixture no longer crashes: find new ones with tools/model_mutations";
        EXPECT_NE(verdict.error().localizedDescription.find("“cartoongan_int8.tflite” failed its trial run"),
                  std::string::npos)
            << verdict.error().localizedDescription;
        const size_t trials = prover_.trialsRun();
        EXPECT_FALSE(prover_.prove(path));
        EXPECT_EQ(prover_.trialsRun(), trials) << "the verdict is kept";
    }
}

TEST_F(ModelProverTest, ATrialOverItsTimeFails) {
    ModelProver prover({"/bin/sh", "-c", "sleep 30", "sh"}, 200ms);
    const auto start = std::chrono::steady_clock::now();
    const auto verdict = prover.prove(write(tiny_models::negating()));
    ASSERT_FALSE(verdict);
    EXPECT_NE(verdict.error().localizedDescription.find("did not end in time"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// When the helper cannot do its work nothing is learnt of the model: it is refused this time
// and tried again the next.
TEST_F(ModelProverTest, AHelperThatCannotRunDecidesNothing) {
    const auto path = write(tiny_models::negating());
    ModelProver missing({"/nonexistent/toonbooth-model-check"}, 30s);
    EXPECT_EQ(missing.prove(path).error().code, ENOENT);
    ModelProver unreadable({"/bin/sh", "-c", "exit 2", "sh"}, 30s);
    EXPECT_FALSE(unreadable.prove(path));
    EXPECT_FALSE(unreadable.prove(path));
    EXPECT_EQ(unreadable.trialsRun(), 2u);
}

TEST_F(ModelProverTest, WhatIsNotARegularFileIsRefusedWithoutATrial) {
    const Fifo fifo((folder_ / "fifo.tflite").string());
    ASSERT_TRUE(fifo.made());
    Result<void> verdict;
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] { verdict = prover_.prove(fifo.path()); }));
    EXPECT_FALSE(verdict);
    EXPECT_FALSE(prover_.prove((folder_ / "missing.tflite").string()));
    EXPECT_EQ(prover_.trialsRun(), 0u);
}

} // namespace
