/*
 * Builds nodes from small JSON documents through the scene loader and checks references,
 * templates, cloning, part lookup, creation order and dumping. The components defined here
 * describe their fields to the loader and record what they see in OnCreate, which is how the tests
 * prove that values and references are in place before that hook runs. SetUp clears the shared
 * creation list and installs resolvers for templates and sprites; TearDown removes the resolvers
 * again. Load runs a document as a full scene, while other tests call Instantiate or Clone
 * directly.
 */
#include "engine/content/SceneFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

// Node names in the order their Tag components ran OnCreate. It is shared by all tests here, so
// SetUp has to clear it.
std::vector<std::string> gCreated;

class Tag : public Behaviour {
public:
    std::string label;
    static void Describe(Fields<Tag>& f) { f.Field("label", &Tag::label); }
    void OnCreate() override { gCreated.push_back(GetNode()->Name()); }
};

// Has one field for each kind the loader must handle: number, colour, vector, node handle,
// component handle, list of handles and sprite. Deriving from Tag also tests inherited fields.
class Linker : public Tag {
public:
    int value = 0;
    Color tint;
    Vec3 offset;
    Handle<Node> target;
    Handle<Tag> tag;
    std::vector<Handle<Node>> list;
    SpritePtr icon;
    static void Describe(Fields<Linker>& f) {
        // Brings in the base's "label" before the fields below, and the expected dump text depends
        // on that order.
        f.Base<Tag>();
        f.Field("value", &Linker::value);
        f.Field("tint", &Linker::tint);
        f.Field("offset", &Linker::offset);
        f.Field("target", &Linker::target);
        f.Field("tag", &Linker::tag);
        f.Field("list", &Linker::list);
        f.Field("icon", &Linker::icon);
    }
    void OnCreate() override {
        // The base hook records the node's name, so a Linker appears in gCreated just as a Tag
        // does.
        Tag::OnCreate();
        // Scene values are in place before the creation hook.
        seenValueAtCreate = value;
        targetAtCreate = target.Get() != nullptr;
    }
    // Starts at -1 so that a hook that never ran can be told from one that saw the default value
    // of 0.
    int seenValueAtCreate = -1;
    bool targetAtCreate = false;
};

QV_COMPONENT(Tag);
QV_COMPONENT(Linker);

// A body found at "main" when the file leaves it unset, and a badge on it.
class Frame : public Behaviour {
public:
    Handle<Node> body;
    Handle<Tag> badge;
    static void Describe(Fields<Frame>& f) {
        // The path is tried only when the file gives no value. LogIfMissing applies to this field
        // alone; the badge below is looked up without a message.
        f.Field("body", &Frame::body).OrFind("main").LogIfMissing();
        f.Field("badge", &Frame::badge).OrFind("main/badge");
    }
    void OnCreate() override { bodyAtCreate = body.Get(); }
    // A copy taken in the hook. The handle itself could be filled later, so only this shows that
    // the lookup came before OnCreate.
    Node* bodyAtCreate = nullptr;
};

class TitledFrame : public Frame {
public:
    Handle<Tag> title;     // never in a file
    Handle<Tag> firstTag;  // the first below
    static void Describe(Fields<TitledFrame>& f) {
        f.Base<Frame>();
        // Has no path: it takes the first Tag found below the node.
        f.Field("firstTag", &TitledFrame::firstTag).OrFindBelow();
        // Part registers a path for a member without making it a file field, which suits a handle
        // that is always found by its place in the tree.
        f.Part("main/title", &TitledFrame::title);
    }
};

QV_COMPONENT(Frame);
QV_COMPONENT(TitledFrame);

JsonValue Parse(const char* text) {
    auto r = JsonValue::Parse(text);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

class SceneFileTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        gCreated.clear();
        // The inner Linker refers to id 1, the template's own root. Ids count per instance, so the
        // reference must lead to the copy being built, whatever ids the outer scene uses.
        templates_["Badge"] = Parse(R"({"root": {"id": 1, "name": "Badge", "position": [1, 2, 0],
            "components": [{"type": "Tag", "id": 2, "fields": {"label": "inner"}}],
            "children": [{"name": "Shine", "components": [{"type": "Linker", "fields": {"target": {"ref": 1}}}]}]}})");
        // Hands out a pointer into templates_, so the entry must stay in place while a document is
        // built from it. A std::map keeps its elements at fixed addresses when others are added.
        SceneFile::SetTemplateResolver([this](std::string_view key) -> const JsonValue* {
            auto it = templates_.find(std::string(key));
            return it == templates_.end() ? nullptr : &it->second;
        });
        auto texture = std::make_shared<Texture>(Texture{"icons.png", 64, 64});
        auto icon = std::make_shared<Sprite>("icons:star", texture, Rect{0, 0, 32, 32});
        SetSpriteResolver([icon](std::string_view key) -> SpritePtr {
            return key == "icons:star" ? icon : nullptr;
        });
    }
    void TearDown() override {
        // The resolver captures this, so it must be removed before the fixture is destroyed.
        SceneFile::SetTemplateResolver(nullptr);
        SetSpriteResolver(nullptr);
    }
    void Load(const JsonValue& doc) {
        E().Scenes().Register("Test",
                              [doc](Scene& s) { return SceneFile::BuildScene(doc, s, "Test"); });
        E().Scenes().LoadScene("Test");
        StepFrames(1);
    }
    std::map<std::string, JsonValue> templates_;
};

TEST_F(SceneFileTest, CrossReferencesNestedTemplateAndUnknownTypeLoad) {
    // The unknown component type and the unknown field "mystery" are there on purpose: they must
    // be logged while the rest of the scene still loads.
    Load(Parse(R"({"objects": [
      {"id": 10, "name": "Root", "components": [
         {"type": "Linker", "id": 11, "fields": {"label": "root", "value": 7, "tint": "#FF000080",
           "offset": [1, 2], "target": {"ref": 30}, "tag": {"ref": 21}, "list": [{"ref": 10}, {"ref": 30}],
           "icon": "icons:star", "mystery": 1}},
         {"type": "NoSuchComponent"}],
       "children": [
         {"id": 20, "name": "Child", "active": false, "components": [{"type": "Tag", "id": 21}]},
         {"template": "Badge", "id": 30, "name": "BadgeA", "position": [5, 0, 0]}]},
      {"name": "Second", "rotation": [0, 0, -90], "scale": [2, 2, 1], "components": [{"type": "Tag"}]}]})"));

    Node* root = Find("/Root");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 2);
    Node* child = root->GetChild(0);
    Node* badge = root->GetChild(1);
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(badge->Name(), "BadgeA");
    EXPECT_EQ(badge->LocalPosition(), Vec3(5, 0, 0))
        << "the instance's placement overrides the template's";

    auto* link = root->GetComponent<Linker>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->label, "root");
    EXPECT_EQ(link->seenValueAtCreate, 7);
    EXPECT_TRUE(link->targetAtCreate) << "references resolve before any creation hook";
    EXPECT_EQ(link->target.Get(), badge);
    // The reference points at component id 21, which comes later in the file and sits on an
    // inactive node; neither may keep it from resolving.
    EXPECT_EQ(link->tag.Get(), child->GetComponent<Tag>());
    ASSERT_EQ(link->list.size(), 2u);
    EXPECT_EQ(link->list[0].Get(), root);
    EXPECT_EQ(link->list[1].Get(), badge);
    // The last two digits of "#FF000080" are the alpha: hex 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(link->tint.a, 128 / 255.0f, 1e-6);
    // The file gives only two numbers, so z stays at 0.
    EXPECT_EQ(link->offset, Vec3(1, 2, 0));
    ASSERT_NE(link->icon, nullptr);
    EXPECT_EQ(link->icon->Name(), "icons:star");

    // The template's own reference resolves inside its instance.
    Node* shine = badge->Find("Shine");
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->GetComponent<Linker>()->target.Get(), badge);

    // Euler angles read back in the range from 0 to 360, so -90 becomes 270.
    EXPECT_NEAR(Find("Second")->LocalEulerAngles().z, 270, 1e-3);
    // File order, skipping the inactive child.
    EXPECT_EQ(gCreated, (std::vector<std::string>{"Root", "BadgeA", "Shine", "Second"}));
    EXPECT_TRUE(log_.Contains("NoSuchComponent"));
    EXPECT_TRUE(log_.Contains("mystery"));
}

TEST_F(SceneFileTest, BadReferencesAndBadValuesAreLoggedAndLeftDefault) {
    Load(Parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Linker", "fields": {
         "value": "many", "target": {"ref": 99}, "tag": {"ref": 1}}}]},
      {"id": 1, "name": "B"}]})"));
    auto* link = Find("A")->GetComponent<Linker>();
    // A string cannot fill an int field, so the default stays and the problem is logged.
    EXPECT_EQ(link->value, 0);
    // No object in the file has id 99, so the handle stays empty.
    EXPECT_FALSE(link->target);
    EXPECT_FALSE(link->tag) << "node B has no Tag";
    EXPECT_TRUE(log_.Contains("names nothing"));
    EXPECT_TRUE(log_.Contains("wrong type"));
    EXPECT_TRUE(log_.Contains("value"));
}

TEST_F(SceneFileTest, AFileCannotNameALiveObject) {
    // Clones carry references outside the copy as live handles; a file that
    // writes one must not reach an object of the running game.
    Node* game = Node::Create("GameRoot");
    game->AddComponent<Tag>();
    E().MarkPersistent(game);  // still there while the file loads
    // Uses the slot and generation of an existing node, so the reference would be a valid handle
    // if the loader accepted it.
    const std::string live = "[" + std::to_string(game->SlotIndex()) + ", " +
                             std::to_string(game->SlotGeneration()) + "]";
    Load(Parse(("{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Linker\", "
                "\"fields\": {\"target\": {\"live\": " +
                live + "}, \"list\": [{\"live\": " + live + "}]}}]}]}")
                   .c_str()));
    auto* link = Find("A")->GetComponent<Linker>();
    EXPECT_FALSE(link->target);
    // Either result is fine: the entry may be dropped or kept as an empty handle. The empty() test
    // comes first so that list[0] is not read from an empty list.
    EXPECT_TRUE(link->list.empty() || !link->list[0]);
}

TEST_F(SceneFileTest, MalformedDocumentsNeverCrash) {
    // The texts are valid JSON with wrong shapes, such as a number in place of an array or a
    // template key that does not exist. Getting through the load and one frame is the whole check.
    for (const char* text :
         {R"({"objects": 3})", R"([])", R"({"objects": [1, {"components": 5}, {"children": "x"}]})",
          R"({"objects": [{"template": "Missing"}, {"template": 4}]})"}) {
        SCOPED_TRACE(text);
        JsonValue doc = Parse(text);
        E().Scenes().Register("Bad",
                              [doc](Scene& s) { return SceneFile::BuildScene(doc, s, "Bad"); });
        E().Scenes().LoadScene("Bad");
        StepFrames(1);
    }
}

TEST_F(SceneFileTest, TemplatesThatNestThemselvesStop) {
    templates_["Loop"] = Parse(R"({"root": {"name": "L", "children": [{"template": "Loop"}]}})");
    // The nesting is cut at a depth limit and logged, and the outer node is still returned rather
    // than null.
    Node* n = SceneFile::Instantiate("Loop", nullptr);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(log_.Contains("nests too deep"));
}

TEST_F(SceneFileTest, InstantiateKeepsLocalPlacementAndRunsHooks) {
    Node* parent = Node::Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* n = SceneFile::Instantiate("Badge", parent);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Parent(), parent);
    // The template's (1, 2, 0) is read as local to the parent. Keeping the world position instead
    // would give (-99, 2, 0) under a parent at x = 100.
    EXPECT_EQ(n->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(gCreated, (std::vector<std::string>{"Badge", "Shine"}));
}

TEST_F(SceneFileTest, CloneCopiesFieldsAndRemapsInnerReferences) {
    Node* outside = Node::Create("Outside");
    Node* src = SceneFile::Instantiate("Badge", nullptr);
    Linker* l = src->AddComponent<Linker>();
    l->value = 5;
    // One entry lies inside the cloned subtree and one outside it, because the clone must treat
    // them differently.
    l->list = {Handle<Node>(src->Find("Shine")), Handle<Node>(outside)};
    src->SetActive(false);
    // The source is inactive, and the copy must start inactive too. It is parented to the node
    // that its second list entry refers to.
    Node* copy = SceneFile::Clone(src, outside);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    copy->SetActive(true);
    auto* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->value, 5);
    EXPECT_EQ(cl->list[0].Get(), copy->Find("Shine")) << "inside the copy";
    EXPECT_EQ(cl->list[1].Get(), outside) << "outside keeps pointing at the original target";
    EXPECT_EQ(copy->Find("Shine")->GetComponent<Linker>()->target.Get(), copy);
    EXPECT_EQ(copy->GetComponent<Tag>()->label, "inner");
}

TEST_F(SceneFileTest, PartsLeftUnsetAreFoundByPathBeforeTheCreationHook) {
    Load(Parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Frame"}], "children": [
         {"name": "main", "children": [{"name": "badge", "components": [{"type": "Tag"}]}]}]},
      {"id": 5, "name": "Elsewhere"},
      {"name": "B", "components": [{"type": "Frame", "fields": {"body": {"ref": 5}}}],
       "children": [{"name": "main"}]},
      {"name": "C", "components": [{"type": "TitledFrame"}], "children": [{"name": "other"}]},
      {"name": "D", "active": false, "components": [{"type": "TitledFrame"}], "children": [
         {"name": "main", "children": [{"name": "title", "components": [{"type": "Tag"}]}]}]}]})"));
    Node* a = Find("A");
    // The file sets neither handle on A, so both come from their paths, and the badge path is
    // followed down to a Tag component.
    auto* fa = a->GetComponent<Frame>();
    EXPECT_EQ(fa->body.Get(), a->Find("main"));
    EXPECT_EQ(fa->bodyAtCreate, a->Find("main"));
    EXPECT_EQ(fa->badge.Get(), a->Find("main/badge")->GetComponent<Tag>());

    auto* fb = Find("B")->GetComponent<Frame>();
    EXPECT_EQ(fb->body.Get(), Find("Elsewhere")) << "the file's value wins";
    // B's own "main" has no child "badge", so this lookup finds nothing and the handle stays null.
    EXPECT_EQ(fb->badge.Get(), nullptr);

    auto* fc = Find("C")->GetComponent<TitledFrame>();
    EXPECT_EQ(fc->body.Get(), nullptr);
    EXPECT_EQ(fc->title.Get(), nullptr);
    // The message names the derived type, although the body field is described in the base.
    EXPECT_EQ(log_.Count("TitledFrame \"C\" has no child \"main\""), 1u);
    EXPECT_EQ(log_.Count("has no child"), 1u) << "only parts marked so are logged";

    // Not created yet (inactive): found when its own code asks.
    Node* d = Node::FindInScenes("D", true);
    // D is inactive, so its hook and the lookup before it have not run. FindParts does the lookup
    // on request.
    auto* fd = d->GetComponent<TitledFrame>();
    EXPECT_EQ(fd->body.Get(), nullptr);
    FindParts(*fd);
    EXPECT_EQ(fd->body.Get(), d->Find("main"));
    EXPECT_EQ(fd->title.Get(), d->Find("main/title")->GetComponent<Tag>());
    // The title node holds the only Tag below D, so both lookups must give the same component.
    EXPECT_EQ(fd->firstTag.Get(), fd->title.Get());
}

TEST_F(SceneFileTest, DumpShowsDescribedFields) {
    Node* n = SceneFile::Instantiate("Badge", nullptr);
    JsonValue d = SceneFile::Dump(n, true);
    // Compares the full text to fix the format: fields in described order with the base's first,
    // defaults written out, a node reference shown by name, and empty handles and sprites as null.
    EXPECT_EQ(
        d.Dump(),
        R"({"name":"Badge","active":true,"position":[1.0,2.0,0.0],"rotation":[0.0,0.0,0.0],"scale":[1.0,1.0,1.0],)"
        R"("components":[{"type":"Tag","fields":{"label":"inner"}}],"children":[{"name":"Shine","active":true,)"
        R"("position":[0.0,0.0,0.0],"rotation":[0.0,0.0,0.0],"scale":[1.0,1.0,1.0],"components":[{"type":"Linker",)"
        R"("fields":{"label":"","value":0,"tint":[1.0,1.0,1.0,1.0],"offset":[0.0,0.0,0.0],"target":{"object":"Badge"},)"
        R"("tag":null,"list":[],"icon":null}}],"children":[]}]})");
}

}  // namespace
