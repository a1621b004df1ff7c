#include "engine/core/AuthoredCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

std::vector<std::string> gCalls;

class Door : public Behaviour {
public:
    static void Describe(Fields<Door>& f) { f.Field("label", &Door::label); }
    void Open() { gCalls.push_back(label + ".Open"); }
    void Vanish() {
        gCalls.push_back(label + ".Vanish");
        Destroy(GetNode());
    }
    std::string label;
};
class SlidingDoor : public Door {
public:
    static void Describe(Fields<SlidingDoor>& f) { f.Base<Door>(); }
};

class Wiring : public Behaviour {
public:
    static void Describe(Fields<Wiring>& f) { f.Field("onUse", &Wiring::onUse); }
    AuthoredCalls onUse;
};

JsonValue Parse(const char* text) {
    auto r = JsonValue::Parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

QV_COMPONENT(Door);
QV_COMPONENT(SlidingDoor);
QV_COMPONENT(Wiring);

class AuthoredCallsTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        gCalls.clear();
        ComponentTypes::Register<UiRect>("UiRect", true);
        ComponentTypes::Register<Button>("Button");
        AuthoredMethods::Add<Door>("Open", &Door::Open);
        AuthoredMethods::Add<Door>("Vanish", &Door::Vanish);
    }
    void Load(const char* text) {
        JsonValue doc = Parse(text);
        E().Scenes().Register("T", [doc](Scene& s) { return SceneFile::BuildScene(doc, s, "T"); });
        E().Scenes().LoadScene("T");
        StepFrames(1);
    }
};

TEST_F(AuthoredCallsTest, FileWiredCallsReachNodesComponentsAndSubclassesInOrder) {
    Load(R"({"objects": [
      {"id": 1, "name": "A", "components": [{"type": "Door", "fields": {"label": "a"}}]},
      {"name": "B", "components": [{"type": "SlidingDoor", "id": 3, "fields": {"label": "b"}}]},
      {"name": "W", "components": [{"type": "Wiring", "fields": {"onUse": [
          {"target": {"ref": 3}, "method": "Open"},
          {"target": {"ref": 1}, "method": "Open"},
          {"target": {"ref": 1}, "method": "Vanish"},
          {"target": {"ref": 1}, "method": "Open"},
          {"target": {"ref": 3}, "method": "Fly"},
          {"method": "Open"}]}}]}]})");
    auto* w = Find("W")->GetComponent<Wiring>();
    ASSERT_EQ(w->onUse.Count(), 5u) << "an entry without a target is skipped";
    EXPECT_TRUE(log_.Contains("Fly"));

    w->onUse.Invoke();
    // A's node is destroyed at the end of the frame, so the later call still
    // reaches it this frame; a method nobody has is logged once.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Open", "a.Open", "a.Vanish", "a.Open"}));
    StepFrames(1);
    gCalls.clear();
    log_.Clear();
    w->onUse.Invoke();
    w->onUse.Invoke();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Open", "b.Open"}))
        << "destroyed targets are skipped";
    EXPECT_FALSE(log_.Contains("has no method")) << "reported once";
}

TEST_F(AuthoredCallsTest, ButtonRunsItsWiredCallsBeforeRunTimeListeners) {
    Load(R"({"objects": [
      {"id": 1, "name": "A", "components": [{"type": "Door", "fields": {"label": "a"}}]},
      {"name": "Btn", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": {"ref": 1}, "method": "Open"}]}}]}]})");
    auto* b = Find("Btn")->GetComponent<Button>();
    b->Clicked().Add([] { gCalls.push_back("listener"); });
    PointerData data;
    b->OnClick(data);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Open", "listener"}));

    // A clone keeps its wiring, to the same target outside the clone.
    Node* copy = SceneFile::Clone(Find("Btn"), nullptr);
    ASSERT_NE(copy, nullptr);
    gCalls.clear();
    copy->GetComponent<Button>()->OnClick(data);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Open"}));
}

}  // namespace
