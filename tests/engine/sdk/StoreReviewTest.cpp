/*
 * Drives the review dialog and the link opener without a real store or desktop. A review takes two
 * calls: a request hands out a ticket, and a launch uses it up. Both answer later through
 * callbacks, which `Request` and `Launch` turn into plain return values by stepping the current
 * runtime. The simulated user's behaviour comes from a JSON script in the data directory, and what
 * happened is read back from the record files.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/LinkOpener.h"
#include "engine/sdk/StoreReview.h"

using engine::sdk::LinkOpener;
using engine::sdk::ReviewError;
using engine::sdk::ReviewInfo;
using engine::sdk::StoreReview;

namespace {
class StoreReviewTest : public SdkTest {
  protected:
    StoreReview& review() { return StoreReview::Get(); }
    // A request answered: the ticket, or none with the error.
    std::pair<std::optional<ReviewInfo>, ReviewError> Request() {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a ticket.
        std::optional<std::pair<std::optional<ReviewInfo>, ReviewError>> answer;
        review().RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewError e) {
            answer = {info, e};
        });
        EXPECT_FALSE(answer) << "answers come later, as the store's do";
        for (int i = 0; i < 60 && !answer; ++i) engine::Runtime::Current().Step();
        EXPECT_TRUE(answer);
        // If no answer came, the caller gets no ticket and an error, so the structured binding
        // still has values to take.
        return answer.value_or(std::pair{std::nullopt, ReviewError::Internal});
    }
    std::optional<ReviewError> Launch(const ReviewInfo& info) {
        // Stays empty when no answer comes within 60 steps, which compares unequal to every error
        // code, `None` included.
        std::optional<ReviewError> answer;
        review().LaunchReviewFlow(info, [&](ReviewError e) { answer = e; });
        for (int i = 0; i < 60 && !answer; ++i) engine::Runtime::Current().Step();
        return answer;
    }
};
}  // namespace

TEST_F(StoreReviewTest, HeadlessTheScriptedUserRatesAtOnceAndEachTicketServesOnce) {
    auto [info, error] = Request();
    ASSERT_TRUE(info);
    EXPECT_EQ(error, ReviewError::None);
    EXPECT_EQ(Launch(*info), ReviewError::None);
    EXPECT_EQ(Launch(*info), ReviewError::InvalidInfo) << "a used ticket";
    // The refused second launch must not add a line. With no script written, the rating is five
    // stars.
    ASSERT_EQ(Lines(StoreReview::kFileName).size(), 1u);
    EXPECT_EQ(Lines(StoreReview::kFileName)[0],
              nlohmann::ordered_json::parse(R"({"event":"rated","stars":5})"));
}

TEST_F(StoreReviewTest, TheScriptFailsRequestsOrLaunchesWithItsCodeOrDismisses) {
    struct Case {
        const char* script;
        ReviewError request, launch;
        // The event expected in the record file, or null when nothing may be written.
        const char* record;
    } cases[] = {
        {R"({"requestError": -1})", ReviewError::ServiceUnavailable, ReviewError::None, nullptr},
        {R"({"launchError": -100})", ReviewError::None, ReviewError::Internal, nullptr},
        {R"({"dismiss": true})", ReviewError::None, ReviewError::None, "dismissed"},
        {R"({"stars": 2})", ReviewError::None, ReviewError::None, "rated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        engine::Runtime fresh;
        // Removed for each case so that the line count covers this case alone.
        std::filesystem::remove(dir.path() / StoreReview::kFileName);
        // The script is in place before this runtime's review service is first used.
        Write("sdk/review.json", c.script);
        auto [info, error] = Request();
        EXPECT_EQ(error, c.request);
        // A failed request leaves nothing to launch; this is the path of the `requestError` case.
        if (!info) continue;
        EXPECT_EQ(Launch(*info), c.launch) << "a dismissed dialog reports success, as the store's does";
        auto lines = Lines(StoreReview::kFileName);
        if (!c.record) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], c.record);
    }
}

TEST_F(StoreReviewTest, AnUnusableScriptIsReportedAndTheBuiltInValuesServe) {
    Write("sdk/review.json", R"({"stars": 9, "delay": -1})");
    EXPECT_EQ(review().config().stars, 5);
    // Both fields are wrong and both must be reported, so the first problem does not end the
    // checking.
    EXPECT_TRUE(engine::Log::Contains("stars must be between 1 and 5"));
    EXPECT_TRUE(engine::Log::Contains("delay must be between"));
}

// The scheme is matched without regard to case, and a web link needs its two slashes. Spaces and
// line breaks anywhere in the link make it refused, even with an accepted scheme.
TEST_F(StoreReviewTest, OnlyWebAndStoreLinksOpenAndEveryOpenedLinkIsRecorded) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/games", true},
        {"HTTP://example.com", true},
        {"market://details?id=games.shiver.escape", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https:example.com", false},
        {"", false},
        {"intent://x", false},
        {"https://example.com/\n", false},
    };
    LinkOpener& links = LinkOpener::Get();
    int desktop = 0;
    // Counts the calls and reports success each time, since the count is above zero after the
    // increment.
    links.SetDesktopOpener([&](const std::string&) { return ++desktop > 0; });
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::Log::Clear();
        EXPECT_EQ(links.Open(c.url), c.opens);
        EXPECT_EQ(engine::Log::Contains("refused to open"), !c.opens);
        opened += c.opens;
    }
    // Three of the ten links open, so the desktop opener runs three times and the file holds three
    // lines; a refused link reaches neither.
    EXPECT_EQ(desktop, opened);
    auto lines = Lines(LinkOpener::kFileName);
    ASSERT_EQ(lines.size(), static_cast<size_t>(opened));
    EXPECT_EQ(lines[0],
              nlohmann::ordered_json::parse(R"({"desktop":true,"url":"https://example.com/games"})"));
}
