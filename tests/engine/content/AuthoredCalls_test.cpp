#include "engine/core/AuthoredCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/ComponentRegistry.h"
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

// A base and a subclass that both bind "Switch", the base first, with no
// Base() between them: a call on a subclass takes the base's entry, as the
// first one of its kinds.
class Lamp : public Behaviour {
public:
    static void Describe(Fields<Lamp>& f) { f.Method("Switch", &Lamp::Switch); }
    void Switch() { gCalls.push_back("Lamp.Switch"); }
};
class DimLamp : public Lamp {
public:
    static void Describe(Fields<DimLamp>& f) { f.Method("Switch", &DimLamp::Switch); }
    void Switch() { gCalls.push_back("DimLamp.Switch"); }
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

TEST_F(AuthoredCallsTest, CallsMeetTheEntryOfTheirFirstKindWhateverWasDescribedBefore) {
    // Types describe themselves on first use (registered here, so that no
    // earlier test has had them described): the subclass is found by name
    // before any lamp is called, the base is not.
    ComponentTypes::Register<Lamp>("Lamp");
    ComponentTypes::Register<DimLamp>("DimLamp");
    ASSERT_NE(ComponentTypes::Find("DimLamp"), nullptr);
    Node* n = Node::Create("L");
    DimLamp* dim = n->AddComponent<DimLamp>();
    EXPECT_TRUE(AuthoredMethods::CallOn(*dim, "Switch"));
    EXPECT_TRUE(AuthoredMethods::Call(*n, "Switch"));
    EXPECT_FALSE(AuthoredMethods::CallOn(*dim, "Open")) << "a method of another kind";
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Lamp.Switch", "Lamp.Switch"}));
}

class LateLamp : public Behaviour {
public:
    static void Describe(Fields<LateLamp>& f) { f.Field("label", &LateLamp::label); }
    std::string label;
};

// Types are enlisted at static initialisation and registered at first use;
// one enlisted after that (a late initialiser) is registered at the next use,
// from whichever thread it comes.
TEST(ComponentEnlistingTest, ATypeEnlistedLateIsRegisteredAtTheNextUseOnAnyThread) {
    ASSERT_NE(ComponentTypes::Find("Door"), nullptr);
    static ComponentTypes::Enlisted late{"LateLamp", false,
                                         &ComponentTypes::RegisterEnlisted<LateLamp>, nullptr};
    ComponentTypes::Enlist(late);
    bool known = false;
    std::thread other([&] { known = ComponentRegistry::Has("LateLamp"); });
    other.join();
    EXPECT_TRUE(known);
    const ComponentTypes::Info* info = ComponentTypes::Find("LateLamp");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->fields, std::vector<std::string>{"label"});
    EXPECT_NE(ComponentRegistry::Create("LateLamp"), nullptr);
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
