/*
 * Loads scenes written as JSON and checks that the engine's own components take their fields,
 * references and layout from them. Load parses the text, registers a builder around
 * SceneFile::BuildScene, loads that scene and steps one frame, so assertions look at the state
 * after loading. SetUp has to come first, because it registers the component types and supplies
 * the sprite and the audio clip that the scenes name by key. One test goes the other way as well,
 * dumping a node to JSON and building a second node from the dump.
 */
#include "engine/content/EngineComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldKinds.h"
#include "engine/content/SceneFile.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// A parse error fails the test with the parser's own message, but EXPECT does not stop it, so the
// caller still gets whatever value came back.
JsonValue Parse(const char* text) {
    auto r = JsonValue::Parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// A camera canvas (a canvas unit is a screen pixel at 720x1280) over a
// world prop. Component order varies on purpose: a rect listed before or
// after the component that adds one.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Cam", "position": [0, 0, -10], "components": [
     {"type": "Camera", "id": 2, "fields": {"orthographicSize": 6.4, "isMain": true}}]},
  {"name": "Canvas", "components": [
     {"type": "UiRect"},
     {"type": "Canvas", "fields": {"mode": 1, "worldCamera": {"ref": 2}, "planeDistance": 10,
                                   "sortingLayerName": "Tips", "sortingOrder": 1}}],
   "children": [
     {"name": "Panel", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}}],
      "children": [
        {"name": "Icon", "components": [
           {"type": "Image", "fields": {"sprite": "icons:star", "color": "#FF0000", "raycastTarget": false}},
           {"type": "UiRect", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                         "anchoredPosition": [10, -10], "sizeDelta": [64, 64]}}]},
        {"name": "Label", "components": [
           {"type": "Text", "fields": {"text": "<color=#FFCC00>Gold</color> x3", "fontSize": 32,
                                       "alignment": 4, "color": [0, 0, 0]}}]},
        {"name": "Ok", "components": [
           {"type": "UiRect", "fields": {"anchoredPosition": [0, -200], "sizeDelta": [200, 80]}},
           {"type": "Image", "fields": {"sprite": "icons:star"}},
           {"type": "Button", "fields": {"interactable": true}}],
         "children": [{"name": "Caption", "components": [{"type": "Text", "fields": {"text": "OK"}}]}]},
        {"name": "Scroll", "components": [
           {"type": "ScrollView", "fields": {"content": {"ref": 40}, "horizontal": false, "movement": 2}},
           {"type": "UiRect", "fields": {"anchoredPosition": [0, 300], "sizeDelta": [400, 300]}}],
         "children": [
           {"id": 40, "name": "Content", "components": [
              {"type": "UiRect", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "sizeDelta": [0, 900]}},
              {"type": "ColumnLayout", "fields": {"spacing": 8, "padding": {"top": 4}}}]}]},
        {"name": "Fade", "components": [
           {"type": "UiRect"},
           {"type": "UiGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false}}],
         "children": [{"name": "Dim", "components": [{"type": "Image"}]}]}]}]},
  {"name": "Prop", "position": [1, 2, 0], "components": [
     {"type": "SpriteRenderer", "fields": {"sprite": "icons:star", "sortingLayerName": "Items", "sortingOrder": 3}},
     {"type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [0.5, 0], "isTrigger": true}},
     {"type": "AudioSource", "fields": {"clip": "Audio_Button", "volume": 0.4, "loop": true}}]}]})";

class EngineComponentsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        // The second call checks that registering twice does no harm to the tests that follow.
        RegisterEngineComponents();  // the content system and a tool may both call it
        auto texture = std::make_shared<Texture>(Texture{"icons.png", 64, 64});
        auto icon = std::make_shared<Sprite>("icons:star", texture, Rect{0, 0, 32, 32});
        // The lambda holds its own shared pointer, so the sprite lives on after SetUp returns. Any
        // key other than "icons:star" gives null.
        SetSpriteResolver([icon](std::string_view key) -> SpritePtr {
            return key == "icons:star" ? icon : nullptr;
        });
        // The AudioSource in kScene refers to this clip by key, so it has to be in the library
        // before a scene loads.
        AudioSystem::Get().Clips().Add("Audio_Button", 0.5f);
    }
    // The resolver is set through a free function rather than held by the fixture, so it is
    // cleared here to keep this sprite out of later tests.
    void TearDown() override { SetSpriteResolver(nullptr); }

    void Load(const char* text) {
        JsonValue doc = Parse(text);
        // The builder captures the document by value because it stays registered after this
        // function returns, when the local doc is gone.
        E().Scenes().Register("Test",
                              [doc](Scene& s) { return SceneFile::BuildScene(doc, s, "Test"); });
        E().Scenes().LoadScene("Test");
        StepFrames(1);
    }

    // Counts with a cast over all components instead of asking for one UiRect, since a lookup that
    // returns a single component would hide a duplicate.
    static int RectCount(const Node* n) {
        int count = 0;
        for (auto& c : n->Components()) count += dynamic_cast<const UiRect*>(c.get()) != nullptr;
        return count;
    }
    // Every node of the subtree has exactly one rect.
    static void ExpectOneRectEach(const Node* n) {
        // EXPECT lets the walk continue after a failure, so one run names the path of each node
        // with a missing or doubled rect.
        EXPECT_EQ(RectCount(n), 1) << n->Path();
        for (int i = 0; i < n->ChildCount(); ++i) ExpectOneRectEach(n->GetChild(i));
    }
};

// One large scene covers the field kinds together: numbers, flags, enums given as integers,
// colours, vectors, asset keys, and references to nodes and components. Checks on size and
// position show that the loaded values also reached the layout.
TEST_F(EngineComponentsTest, SceneLoadsEveryFieldWithOneRectPerUiNode) {
    Load(kScene);
    EXPECT_FALSE(log_.Contains("unknown")) << "every type and field is known";

    Camera* cam = Find("/Cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.4f);
    EXPECT_EQ(Camera::Main(), cam);

    Node* canvasNode = Find("/Canvas");
    ASSERT_NE(canvasNode, nullptr);
    // Canvas lists its UiRect before the component that needs one, Icon lists it after its Image,
    // and Label, Caption and Dim list none. All of them must end up with exactly one.
    ExpectOneRectEach(canvasNode);
    auto* canvas = canvasNode->GetComponent<Canvas>();
    // The file stores the enum as its integer, so mode 1 must arrive as ScreenCamera.
    EXPECT_EQ(canvas->Mode(), CanvasMode::ScreenCamera);
    EXPECT_EQ(canvas->WorldCamera(), cam);
    // The effective mode is checked apart from the stored one; here the camera reference has
    // resolved and the two agree.
    EXPECT_EQ(canvas->EffectiveMode(), CanvasMode::ScreenCamera);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 10);
    EXPECT_EQ(canvas->SortingLayerName(), "Tips");
    EXPECT_EQ(canvas->SortingOrder(), 1);
    EXPECT_EQ(canvas->Size(), Vec2(720, 1280));
    // The camera stands at z = -10 and the plane distance is 10, so the canvas lands at -10 + 10 =
    // 0. The tolerance allows for float rounding.
    EXPECT_NEAR(canvasNode->Position().z, 0, 1e-4) << "on the plane 10 in front of the camera";

    UiRect* panel = Find("/Canvas/Panel")->GetComponent<UiRect>();
    EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));
    // With anchors at opposite corners the size is the parent's plus the delta: 720 - 40 = 680 and
    // 1280 - 40 = 1240.
    EXPECT_EQ(panel->Size(), Vec2(680, 1240)) << "stretched to the canvas less the size delta";

    Node* icon = Find("/Canvas/Panel/Icon");
    UiRect* iconRect = icon->GetComponent<UiRect>();
    EXPECT_EQ(iconRect->Pivot(), Vec2(0, 1));
    EXPECT_EQ(iconRect->AnchoredPosition(), Vec2(10, -10));
    EXPECT_EQ(iconRect->Size(), Vec2(64, 64));
    // The panel is 680x1240 about its centre, so its top-left corner is (-340, 620). Adding the
    // anchored position (10, -10) gives (-330, 610), and the pivot at the icon's own top-left adds
    // no further shift.
    EXPECT_EQ(icon->LocalPosition(), Vec3(-330, 610, 0)) << "placed from the panel's top-left";
    auto* image = icon->GetComponent<Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "icons:star");
    // The colour string has no alpha digits, and alpha comes out as 1.
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FALSE(image->RaycastTarget());

    auto* label = Find("/Canvas/Panel/Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "<color=#FFCC00>Gold</color> x3");
    // The raw string keeps its markup, while the plain text drops the colour tags and leaves only
    // what is displayed.
    EXPECT_EQ(label->PlainText(), "Gold x3");
    EXPECT_EQ(label->FontSize(), 32);
    EXPECT_EQ(label->Alignment(), Align::MiddleCenter);
    // A colour may also be an array, and one with three numbers gets alpha 1.
    EXPECT_EQ(label->GetColor(), Color(0, 0, 0, 1));

    Node* ok = Find("/Canvas/Panel/Ok");
    EXPECT_EQ(ok->LocalPosition(), Vec3(0, -200, 0));
    EXPECT_TRUE(ok->GetComponent<Button>()->IsInteractable());

    auto* scroll = Find("/Canvas/Panel/Scroll")->GetComponent<ScrollView>();
    Node* content = Find("/Canvas/Panel/Scroll/Content");
    // The file refers to node id 40, but the field holds a UiRect, so the loader has to pick that
    // component from the node.
    EXPECT_EQ(scroll->Content(), content->GetComponent<UiRect>())
        << "a node reference takes its rect";
    EXPECT_FALSE(scroll->Horizontal());
    // The file sets only "horizontal", so vertical scrolling keeps its default of true.
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_EQ(scroll->GetMovement(), ScrollView::Movement::Clamped);
    // The anchors span the full width, so the width is 400 + 0. Both y anchors are 1, so the
    // height is the delta alone, 900.
    EXPECT_EQ(content->GetComponent<UiRect>()->Size(), Vec2(400, 900));
    auto* column = content->GetComponent<ColumnLayout>();
    EXPECT_FLOAT_EQ(column->Spacing(), 8);
    EXPECT_FLOAT_EQ(column->GetPadding().top, 4);
    // The padding object names only "top"; sides that are left out stay at 0.
    EXPECT_FLOAT_EQ(column->GetPadding().left, 0);

    auto* group = Find("/Canvas/Panel/Fade")->GetComponent<UiGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    // Dim sets no alpha of its own, so the 0.5 comes from the UiGroup on its parent.
    EXPECT_FLOAT_EQ(Find("/Canvas/Panel/Fade/Dim")->GetComponent<Image>()->EffectiveAlpha(), 0.5f);

    Node* prop = Find("/Prop");
    EXPECT_EQ(RectCount(prop), 0) << "world objects get no rect";
    auto* sr = prop->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr->sprite, nullptr);
    EXPECT_EQ(sr->sortingLayerName, "Items");
    EXPECT_EQ(sr->sortingOrder, 3);
    auto* box = prop->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, Vec2(2, 3));
    EXPECT_EQ(box->offset, Vec2(0.5f, 0));
    EXPECT_TRUE(box->isTrigger);
    auto* audio = prop->GetComponent<AudioSource>();
    ASSERT_NE(audio->Clip(), nullptr);
    EXPECT_EQ(audio->Clip()->Key(), "Audio_Button");
    EXPECT_FLOAT_EQ(audio->Volume(), 0.4f);
    EXPECT_TRUE(audio->Loop());
}

TEST_F(EngineComponentsTest, TapOnLoadedButtonReachesListener) {
    Load(kScene);
    // Ok has a Caption child drawn over it, so the tap at its centre lands on the text first and
    // has to travel up to the Button.
    auto* button = Find("/Canvas/Panel/Ok")->GetComponent<Button>();
    int clicks = 0;
    button->Clicked().Add([&] { ++clicks; });
    // The button is 200 canvas units below the centre: a pixel each.
    Tap({360, 440});
    EXPECT_EQ(clicks, 1) << "the caption's hit passes the click up to the button";
    // The button is centred at y = 440 and is 80 high, so it covers 400 to 480. A tap at 500
    // misses it and the count stays at 1.
    Tap({360, 440 + 60});
    EXPECT_EQ(clicks, 1) << "above the button's 80-unit height";
}

TEST_F(EngineComponentsTest, DumpOfUiNodeRoundTrips) {
    Load(kScene);
    Node* ok = Find("/Canvas/Panel/Ok");
    JsonValue dump = SceneFile::Dump(ok, true);
    JsonValue doc = JsonValue::MakeObject();
    // Instantiate expects a document with the node under "root", the same shape templates have, so
    // the bare dump is wrapped first.
    doc.Set("root", dump);
    Node* copy = SceneFile::Instantiate(doc, ok->Parent(), "dump of Ok");
    ASSERT_NE(copy, nullptr);
    // The dump already lists each UiRect, so building from it must not add a second one beside
    // those.
    ExpectOneRectEach(copy);
    // Comparing the two dumps as text covers the described fields of the whole subtree, children
    // included, without naming them one by one.
    EXPECT_EQ(SceneFile::Dump(copy, true).Dump(), dump.Dump());
    EXPECT_EQ(copy->LocalPosition(), ok->LocalPosition());
    // The equality above would also hold if both dumps lacked a field, so two known values are
    // looked for in the text itself.
    EXPECT_NE(dump.Dump().find(R"("sizeDelta":[200.0,80.0])"), std::string::npos) << dump.Dump();
    EXPECT_NE(dump.Dump().find(R"("sprite":"icons:star")"), std::string::npos);
}

// Widgets whose references resolve after their fields, and values the
// setters would hold in range.
TEST_F(EngineComponentsTest, ReferencesAndRangesTakeEffectAfterLoad) {
    Load(R"({"objects": [{"name": "Ui", "components": [{"type": "Canvas"}], "children": [
      {"id": 1, "name": "Group", "components": [{"type": "ToggleGroup", "id": 2}]},
      {"name": "A", "components": [{"type": "Toggle", "fields": {"isOn": true, "group": {"ref": 2}, "checkGraphic": {"ref": 11}}}],
       "children": [{"name": "Check", "components": [{"type": "Image", "id": 11}]}]},
      {"name": "B", "components": [{"type": "Toggle", "fields": {"isOn": true, "group": {"ref": 1}, "checkGraphic": {"ref": 21}}}],
       "children": [{"name": "Check", "components": [{"type": "Image", "id": 21}]}]},
      {"name": "Volume", "components": [{"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 7.4, "fillRect": {"ref": 30}}}],
       "children": [{"id": 30, "name": "Fill", "components": [{"type": "Image"}]}]},
      {"name": "Name", "components": [{"type": "TextField", "fields": {"text": "abcdef", "characterLimit": 4, "textComponent": {"ref": 41}, "placeholder": {"ref": 42}}}],
       "children": [{"name": "Shown", "components": [{"type": "Text", "id": 41}]},
                    {"name": "Hint", "components": [{"type": "Text", "id": 42, "fields": {"text": "Name..."}}]}]},
      {"name": "Hero", "components": [{"type": "SkeletonPlayer", "fields": {"startAnimation": "idle", "timeScale": -2,
         "animations": {"animations": [{"name": "idle", "duration": 1.5, "repeatCount": 0}, {"name": "wave", "duration": -1}]}}}]}]}]})");
    EXPECT_FALSE(log_.Contains("unknown"));

    auto* group = Find("/Ui/Group")->GetComponent<ToggleGroup>();
    auto* a = Find("/Ui/A")->GetComponent<Toggle>();
    auto* b = Find("/Ui/B")->GetComponent<Toggle>();
    // Toggle A refers to the ToggleGroup component by id 2 and B to its node by id 1. Both must
    // join the same group.
    EXPECT_EQ(group->Toggles().size(), 2u) << "a node reference takes its group";
    // Both toggles are loaded with isOn true, yet a group keeps one active. B joins after A, so A
    // is switched off.
    EXPECT_EQ(group->ActiveToggle(), b) << "the later toggle on turns the earlier off";
    EXPECT_FALSE(a->IsOn());
    // The check images must follow the final state, not the isOn values in the file, although the
    // group and graphic references resolve after those values are read.
    EXPECT_FALSE(Find("/Ui/A/Check")->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(Find("/Ui/B/Check")->GetComponent<Image>()->Enabled());

    auto* slider = Find("/Ui/Volume")->GetComponent<Slider>();
    // The file asks for 7.4, and wholeNumbers rounds it to 7.
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    // The fill shows the value through its right anchor: 7 out of a maximum of 10 gives 0.7.
    EXPECT_EQ(Find("/Ui/Volume/Fill")->GetComponent<UiRect>()->AnchorMax(), Vec2(0.7f, 1));

    auto* field = Find("/Ui/Name")->GetComponent<TextField>();
    // The limit of 4 applies to text from the file too, so "abcdef" is cut to "abcd", and the
    // linked Text shows the cut string.
    EXPECT_EQ(field->GetText(), "abcd");
    EXPECT_EQ(Find("/Ui/Name/Shown")->GetComponent<Text>()->GetText(), "abcd");
    // The placeholder is hidden because the field is not empty.
    EXPECT_FALSE(Find("/Ui/Name/Hint")->GetComponent<Text>()->Enabled());

    auto* hero = Find("/Ui/Hero")->GetComponent<SkeletonPlayer>();
    EXPECT_EQ(hero->AnimationName(), "idle") << "the start animation plays once created";
    // Values below zero are held at 0: the time scale of -2 here and the duration of -1 for "wave"
    // in the next check.
    EXPECT_EQ(hero->TimeScale(), 0);
    EXPECT_EQ(hero->Duration("wave"), 0) << "inline animations are normalized";
    std::string dump = SceneFile::Dump(hero->GetNode(), false).Dump();
    // The dump must write inline animations back out as data, so the player's node can be saved
    // with them.
    EXPECT_NE(dump.find(R"("name":"idle","duration":1.5)"), std::string::npos) << dump;
}

}  // namespace
