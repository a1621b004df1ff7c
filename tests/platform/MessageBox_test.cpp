/*
 * Exercises message boxes that are pooled instead of rebuilt. Show hands out a box and lists it in
 * Showed; an answer or CloseAll moves it to Hidden, where a later Show picks it up again with new
 * texts and no handlers. Answers come from simulated taps or from direct OnClick calls. Both lists
 * are static, so the fixture's destructor disposes of them to keep boxes from leaking into the
 * next test.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiRect.h"
#include "tests/platform/SDKManangerFixture.h"

namespace {

using EventId = MessageBox::EventId;

class MessageBoxTest : public sdktest::SdkTest {};

TEST_F(MessageBoxTest, ShowsTheTextsAndAnswersATapOnEitherButton) {
    auto box = MessageBox::Show("RetryBox", "获取版本信息失败，请保持网络通畅！", "重试", "退出");
    ASSERT_TRUE(box->gameObject);
    EXPECT_EQ(box->gameObject->Name(), "RetryBox");
    EXPECT_EQ(Caption(box, MessageBox::kContentPath), "获取版本信息失败，请保持网络通畅！");
    EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
    EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
    // MoveNext is true while the box is open and false once it has closed, which is what a waiting
    // routine depends on.
    EXPECT_TRUE(box->MoveNext());

    std::vector<EventId> got;
    box->onComplete.Add([&](EventId id) { got.push_back(id); });
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kNoButtonPath)));
    EXPECT_EQ(got, std::vector<EventId>{EventId::No});
    EXPECT_FALSE(box->isOk);
    EXPECT_FALSE(box->gameObject->ActiveSelf());
    EXPECT_TRUE(box->IsDone());
    EXPECT_TRUE(MessageBox::Showed().empty());
    ASSERT_EQ(MessageBox::Hidden().size(), 1u);

    // Reused: new texts, isOk false, and the old handler is gone.
    auto again = MessageBox::Show("Other", "检测到内容更新", "确定", "取消");
    EXPECT_EQ(again, box);
    // Reuse keeps the node's first name, so a box cannot be looked up by the name given to a later
    // Show.
    EXPECT_EQ(again->gameObject->Name(), "RetryBox");
    EXPECT_TRUE(again->gameObject->ActiveSelf());
    EXPECT_EQ(Caption(again, MessageBox::kOkTextPath), "确定");
    EXPECT_EQ(again->onComplete.Count(), 0u);
    ASSERT_TRUE(Tap(BoxButton(again, MessageBox::kOkButtonPath)));
    EXPECT_TRUE(again->isOk);
    // Still one entry after the second answer: the handler from the first showing was not called
    // again.
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(MessageBoxTest, TwoBoxesInARowAreTwoInstancesAndTheFirstClosedIsReusedFirst) {
    auto a = MessageBox::Show("A", "a", "ok", "no");
    auto b = MessageBox::Show("B", "b", "ok", "no");
    ASSERT_NE(a->gameObject.Get(), b->gameObject.Get());
    EXPECT_EQ(MessageBox::Showed().size(), 2u);
    // Closing b before a sets the order of reuse. The next Show returns b and the one after it a,
    // so hidden boxes are taken first in, first out.
    b->OnClickOk();
    a->OnClickNo();
    EXPECT_EQ(MessageBox::Show("C", "c", "ok", "no"), b);
    EXPECT_EQ(MessageBox::Show("D", "d", "ok", "no"), a);
}

TEST_F(MessageBoxTest, AnswersOnceAndRefusesAnUnknownResult) {
    auto box = MessageBox::Show("A", "a", "ok", "no");
    int calls = 0;
    box->onComplete.Add([&](EventId) { ++calls; });
    // 7 matches no known result. The box logs it, stays open and calls no handler, which is why
    // the final count is 1 and not 2.
    box->HandleEvent(static_cast<EventId>(7));
    EXPECT_TRUE(log_.Contains("argument out of range: id"));
    EXPECT_TRUE(box->MoveNext());
    box->OnClickOk();
    box->OnClickOk();  // a second tap before the box is reused
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBoxTest, CloseAllHidesWithoutAnsweringAndDisposeDestroys) {
    auto a = MessageBox::Show("A", "a", "ok", "no");
    auto b = MessageBox::Show("B", "b", "ok", "no");
    int calls = 0;
    a->onComplete.Add([&](EventId) { ++calls; });
    MessageBox::CloseAll();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(MessageBox::Showed().empty());
    EXPECT_EQ(MessageBox::Hidden().size(), 2u);
    // Closed without an answer still counts as finished, so MoveNext turns false although
    // onComplete never ran.
    EXPECT_FALSE(a->MoveNext());
    MessageBox::Dispose();
    EXPECT_TRUE(MessageBox::Hidden().empty());
    // The shared pointers keep the box objects alive after Dispose, but their nodes are gone, so
    // gameObject tests as empty.
    EXPECT_FALSE(a->gameObject);
    EXPECT_FALSE(b->gameObject);
}

// A message of any length stays inside the box: it is cut where the box is
// full, and the box clips what a real font draws wider.
TEST_F(MessageBoxTest, AHugeMessageIsCutToWhatTheBoxHolds) {
    // Grows to at least 1,048,576 bytes, overshooting by less than one repeat of the phrase.
    std::string huge;
    while (huge.size() < (size_t{1} << 20)) huge += "新版本说明 with some words, ";
    auto box = MessageBox::Show("A", huge, "更新", "取消");
    auto* text = box->GetComponent<engine::Text>(MessageBox::kContentPath);
    ASSERT_TRUE(text);
    const std::string& shown = text->GetText();
    EXPECT_LT(shown.size(), 1000u);
    // The cut text ends in an ellipsis, which is left out on both sides. If shown had 303 bytes
    // and the ellipsis took 3, the first 300 would have to equal the start of the message.
    EXPECT_EQ(huge.compare(0, shown.size() - std::string("…").size(), shown, 0,
                           shown.size() - std::string("…").size()),
              0);
    // Counts a line as 1.2 times the font size: at size 20, five lines need 120 units of height.
    const float lineHeight = static_cast<float>(text->FontSize()) * 1.2f;
    EXPECT_LE(static_cast<float>(text->LineCount()) * lineHeight, text->GetUiRect()->Size().y);
    engine::Node* content = box->gameObject->Find("Background/Content");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->GetComponent<engine::RectClip>());
    // Reused for a short text, the box shows it whole.
    box->OnClickOk();
    EXPECT_EQ(Caption(MessageBox::Show("B", "短", "ok", "no"), MessageBox::kContentPath), "短");
}

// A box kept from a scene that has been unloaded is not handed out again.
TEST_F(MessageBoxTest, ABoxOfAnUnloadedSceneIsNotReused) {
    auto old = MessageBox::Show("A", "a", "ok", "no");
    old->OnClickOk();
    // The box is waiting in Hidden when its node is destroyed, so Show has to pass over an entry
    // whose gameObject is empty.
    engine::Engine::Get().DestroyImmediate(old->gameObject.Get());
    auto fresh = MessageBox::Show("B", "b", "ok", "no");
    EXPECT_NE(fresh, old);
    ASSERT_TRUE(fresh->gameObject);
    EXPECT_EQ(Caption(fresh, MessageBox::kContentPath), "b");
}

// Holds a routine that awaits a box and sets the flag only after the wait returns. The box is
// taken by value, so the suspended routine shares ownership of it.
class Waiter : public engine::Behaviour {
public:
    engine::Routine Wait(std::shared_ptr<MessageBox> box) {
        co_await box;
        resumed = true;
    }
    bool resumed = false;
};

TEST_F(MessageBoxTest, ARoutineWaitingOnABoxResumesWhenItCloses) {
    auto box = MessageBox::Show("A", "a", "ok", "no");
    auto* w = engine::Node::Create("Waiter")->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(box));
    StepFrames(3);
    EXPECT_FALSE(w->resumed);
    // Answering No resumes the routine as well: the wait ends on closing, whichever button was
    // used.
    box->OnClickNo();
    StepFrames(2);
    EXPECT_TRUE(w->resumed);
}

}  // namespace
