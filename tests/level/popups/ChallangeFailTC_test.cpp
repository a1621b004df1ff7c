/*
 * Drives the failure pop-up through opening, refused and accepted closes, reopening and its
 * picture sequence. An opening takes a callback, a reason as text or text id, and a task slot
 * whose countdown it pauses, with -1 for none. The callback runs only after an accepted close has
 * faded out, so the tests step time between the close and the check.
 */
#include "level/popups/ChallangeFailTC.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

TEST_F(PopupTest, FailureShowsItsReasonAndClosesOnlyFromTwoSecondsOn) {
    SetTexts({{102, "太慢了"}});
    PassCollectItem* slot = StartTask(1);
    ChallangeFailTC* fail = popups_->GetChallangeFailTC_YJTc();
    ASSERT_TRUE(fail && fail->txt_reason && fail->obj_ClickClose);
    int ran = 0;
    fail->OpenWindow([&] { ++ran; }, 102, 1);
    EXPECT_EQ(fail->txt_reason->GetText(), "太慢了");
    EXPECT_TRUE(slot->isPauseTime);
    EXPECT_FALSE(Shown(fail->obj_ClickClose));

    // Refused at 0 s and again at 1.9 s. Refused closes are not remembered, so the pop-up is still
    // open at 2.1 s.
    fail->CloseWindw();
    StepSeconds(1.9);
    fail->CloseWindw();
    StepSeconds(0.2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(fail->IsOpen());
    EXPECT_TRUE(Shown(fail->obj_ClickClose));

    // Closing fades out over 0.1 s, then the callback runs once.
    fail->CloseWindw();
    // A second close during the fade-out must not run the callback again.
    fail->CloseWindw();
    EXPECT_EQ(ran, 0);
    StepSeconds(0.15);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(fail->IsOpen());

    // A later opening shows the close control at once, but it still waits 2 s.
    fail->OpenWindow([&] { ran += 10; }, std::string("再快一点"), -1);
    EXPECT_TRUE(Shown(fail->obj_ClickClose));
    EXPECT_EQ(fail->txt_reason->GetText(), "再快一点");
    fail->CloseWindw();
    StepSeconds(0.5);
    // An accepted close would have faded out within the 0.5 s and made this 11.
    EXPECT_EQ(ran, 1);
}

TEST_F(PopupTest, FailureReopenedWhileShownRestartsTheTwoSecondsWithTheNewCallback) {
    ChallangeFailTC* fail = popups_->GetChallangeFailTC_YJTc();
    std::vector<int> ran;
    fail->OpenWindow([&] { ran.push_back(1); }, std::string("一"), -1);
    StepSeconds(1.5);
    fail->OpenWindow([&] { ran.push_back(2); }, std::string("二"), -1);
    StepSeconds(1.0);  // 2.5 s after the first opening, 1 s after the second
    fail->CloseWindw();
    StepSeconds(0.2);
    EXPECT_TRUE(ran.empty());
    StepSeconds(1.0);
    // Now 2.2 s after the second opening, so the close is accepted. Only the second callback runs;
    // reopening dropped the first.
    fail->CloseWindw();
    StepSeconds(0.2);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(PopupTest, FailureFlipBookShowsEachFrameOnceForItsTime) {
    ChallangeFailTC* fail = popups_->GetChallangeFailTC_YJTc();
    ASSERT_EQ(fail->obj_Feng.size(), 7u);
    fail->OpenWindow(nullptr, std::string("失败"), -1);
    // Sampled in 5 ms frames: which frame shows, and for how long.
    std::vector<int> order;
    std::vector<double> seconds;
    // 200 frames of 5 ms make 1 s, well past the 0.36 s that the seven pictures take together.
    for (int i = 0; i < 200; ++i) {
        StepFrame(0.005);
        int shown = -1, count = 0;
        for (size_t k = 0; k < fail->obj_Feng.size(); ++k)
            if (Shown(fail->obj_Feng[k])) {
                shown = static_cast<int>(k);
                ++count;
            }
        ASSERT_LE(count, 1) << "one frame at a time";
        if (shown < 0) continue;
        // A new entry starts whenever the picture changes, so a sequence that looped would add a
        // second 0 and fail the order check.
        if (order.empty() || order.back() != shown) {
            order.push_back(shown);
            seconds.push_back(0);
        }
        seconds.back() += 0.005;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    const std::vector<double> expected{0.05, 0.05, 0.1, 0.06, 0.08, 0.01, 0.01};
    ASSERT_EQ(seconds.size(), expected.size());
    // The tolerance is just over one 5 ms sample, the most that sampling can shift a change.
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(seconds[k], expected[k], 0.0055) << k;
}

}  // namespace
