#include "platform/foundation/JsonReader.h"

#include "TempFolder.h"
#include "tests/support/Fifo.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

std::string nestedArrays(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReaderTest, ReadsDocumentsWithinTheLimits) {
    struct Case {
        std::string text;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {R"({"a": [1, -2, 3.5, true, null, "x"], "b": {"c": "[{"}})",
         {{"a", {1, -2, 3.5, true, nullptr, "x"}}, {"b", {{"c", "[{"}}}}},
        {R"({"k": 1, "k": 2})", {{"k", 2}}}, // the last of repeated keys
        {"18446744073709551615", 18446744073709551615ull},
        {"1e308", 1e308},
        {"1e-400", 0.0},
        {nestedArrays(64), nlohmann::json::parse(nestedArrays(64))},
        {"[\"" + std::string(100, '[') + "\\\"\"]", {std::string(100, '[') + "\""}}, // brackets in strings
    };
    for (const auto& c : cases) {
        auto parsed = parseJson(c.text, "doc.json");
        ASSERT_TRUE(parsed) << parsed.error().localizedDescription;
        EXPECT_EQ(*parsed, c.expected) << c.text.substr(0, 60);
    }
}

TEST(JsonReaderTest, RefusesWithTheFileLineAndColumn) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {nestedArrays(65), "doc.json:1:65: JSON nested deeper than 64 levels"},
        {nestedArrays(100000), "doc.json:1:65: JSON nested deeper than 64 levels"},
        {"{\n  \"a\": [\n    {\"b\": 1e309}\n  ]\n}", "doc.json:3:11: number out of range: 1e309"},
        {"[-1E+999]", "doc.json:1:2: number out of range: -1E+999"},
        {"{\n  \"a\": tru\n}",
         "doc.json:2:11: malformed JSON: syntax error while parsing value - invalid literal"},
        {"", "doc.json:1:1: malformed JSON: syntax error while parsing value - unexpected end of input"},
    };
    for (const auto& c : cases) {
        auto parsed = parseJson(c.text, "doc.json");
        ASSERT_FALSE(parsed) << c.text.substr(0, 60);
        EXPECT_TRUE(parsed.error().localizedDescription.starts_with(c.error))
            << parsed.error().localizedDescription;
        EXPECT_EQ(parsed.error().code, EINVAL);
    }
    EXPECT_TRUE(parseJson(nestedArrays(3), "doc.json", {.maxDepth = 3}));
    EXPECT_FALSE(parseJson(nestedArrays(4), "doc.json", {.maxDepth = 3}));
}

TEST(JsonReaderTest, ReadsOnlyRegularFilesWithinTheirSize) {
    TempFolder temp;
    temp.write("small.json", R"({"a": 1})");
    auto read = readJsonFile(temp.path("small.json"), 8, "small.json");
    ASSERT_TRUE(read) << read.error().localizedDescription;
    EXPECT_EQ(*read, nlohmann::json({{"a", 1}}));
    EXPECT_EQ(readJsonFile(temp.path("small.json"), 7, "small.json").error().code, EFBIG);
    EXPECT_EQ(readJsonFile(temp.path("absent.json"), 7, "absent.json").error().code, ENOENT);

    const Fifo fifo(temp.path("fifo.json"));
    ASSERT_TRUE(fifo.made());
    std::optional<NSError> error;
    EXPECT_TRUE(
        fifo.endsWithoutAWriter([&] { error = readJsonFile(fifo.path(), 100, "fifo.json").error(); }));
    EXPECT_NE(error->localizedDescription.find("not a regular file"), std::string::npos);
}

} // namespace
