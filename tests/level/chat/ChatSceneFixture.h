#pragma once

// A small city scene for the chat bubbles and effects: the two chat layers,
// a pool manager whose pools copy inactive bubble templates of the scene (in
// the layout the bubble headers describe), and the level manager's node with
// its chat managers. Tests add their own elements.

#include <gtest/gtest.h>

#include <string>
#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ChatElementMananger.h"
#include "level/chat/ChatMananger.h"
#include "tests/support/TestEngine.h"

namespace chattest {

inline std::string Str(int v) {
    return std::to_string(v);
}
inline std::string Ref(int id) {
    return R"({"ref": )" + Str(id) + "}";
}

// NAME / main / {chatPos, content}; content has a sprite renderer and a box.
inline std::string Element(const std::string& name, const std::string& type,
                           const std::string& fields, const std::string& position = "[0, 0, 0]",
                           const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "position": )" + position +
           R"(, "components": [{"type": ")" + type + R"(", "fields": {)" + fields +
           R"(}}], "children": [{"name": "main", "children": [)"
           R"({"name": "chatPos", "position": [0, 1, 0]},)"
           R"({"name": "content", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 10}},)"
           R"({"type": "BoxCollider2D"}, {"type": "ElementContent"}]})" +
           extra + "]}]}";
}

// A bubble template in the layout the bubble headers describe: main with a
// fade group, main/img_di/txt_content (200 units wide), main/img_jiantou, and
// the reward bubble's main/img_di/{img_jiantou, Contain/txt_name, Contain/di/ATParent}.
inline std::string BubbleTemplate(int id, const std::string& type) {
    return R"({"id": )" + Str(id) + R"(, "name": "Tpl)" + type + R"(", "active": false,
      "components": [{"type": ")" +
           type + R"("}],
      "children": [{"name": "main", "components": [{"type": "UiGroup"}], "children": [
        {"name": "img_di", "components": [{"type": "Image"}], "children": [
          {"name": "txt_content", "components": [{"type": "UiRect", "fields": {"sizeDelta": [200, 40]}},
                                                 {"type": "Text"}]},
          {"name": "img_jiantou", "components": [{"type": "UiRect"}, {"type": "Image"}]},
          {"name": "Contain", "children": [
            {"name": "txt_name", "components": [{"type": "Text"}]},
            {"name": "di", "children": [{"name": "ATParent"}]}]}]},
        {"name": "img_jiantou", "components": [{"type": "UiRect"}, {"type": "Image"}]}]}]})";
}

inline std::string Pool(int id, int templateId, const std::string& type) {
    return R"({"name": "Pool)" + type + R"(", "components": [{"type": "PoolCaCheObj", "id": )" +
           Str(id) + R"(, "fields": {"prefab": )" + Ref(templateId) + R"(, "componetName": ")" +
           type + R"(", "poolMaxCount": 4}}]})";
}

inline std::string SceneDoc(const std::string& extraObjects) {
    std::string doc =
        R"({"objects": [
      {"name": "Canvas_Game_World_200"},
      {"name": "Canvas_Game_World_400"},
      )" +
        BubbleTemplate(201, "NormalChatModel") + ", " +
        BubbleTemplate(202, "ATCountShowChatModel") + ", " +
        BubbleTemplate(203, "ATTaskRewardModel") + ", " +
        BubbleTemplate(204, "ATTriggerChatModel") + R"(,
      {"id": 205, "name": "TplATFoundEffect", "active": false, "components": [{"type": "ATFoundEffect"}],
       "children": [{"name": "uv", "components": [{"type": "SpriteRenderer"}]}]},
      {"id": 206, "name": "TplATShowNameModel", "active": false, "components": [{"type": "ATShowNameModel"}],
       "children": [{"name": "text", "components": [{"type": "Text"}]}]},
      {"name": "Pools", "components": [{"type": "PoolManager", "fields": {
         "chatModel": {"ref": 101}, "aTCountShowChatModel": {"ref": 102}, "aTRewardModel": {"ref": 103},
         "aTTriggerChatModel": {"ref": 104}, "atFindEffect": {"ref": 105}, "atShowNameEffect": {"ref": 106}}}],
       "children": [)" +
        Pool(101, 201, "NormalChatModel") + ", " + Pool(102, 202, "ATCountShowChatModel") + ", " +
        Pool(103, 203, "ATTaskRewardModel") + ", " + Pool(104, 204, "ATTriggerChatModel") + ", " +
        Pool(105, 205, "ATFoundEffect") + ", " + Pool(106, 206, "ATShowNameModel") + R"(]},
      {"name": "Level", "components": [{"type": "LevelSceneMananger"}, {"type": "ChatMananger"},
                                       {"type": "ChatElementMananger"}]})";
    if (!extraObjects.empty()) doc += ", " + extraObjects;
    return doc + "]}";
}

// Loads the scene "EMS" (city 2) with the extra objects given.
class ChatSceneTest : public qvtest::EngineTest {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }
    void TearDown() override { AudioSourceManager::ReleaseInstance(); }

    void LoadCity(const std::string& extraObjects = "") {
        std::string doc = SceneDoc(extraObjects);
        engine::JsonValue parsed = engine::JsonValue::Parse(doc).value;
        ASSERT_TRUE(parsed.IsObject()) << doc;
        E().Scenes().Register("EMS", [parsed](engine::Scene& s) {
            return engine::SceneFile::BuildScene(parsed, s, "EMS");
        });
        E().Scenes().LoadScene("EMS");
        StepFrames(1);
        level_ = LevelSceneMananger::Instance();
        ASSERT_NE(level_, nullptr);
        chats_ = level_->ChatMgr();
        elements_ = level_->ElementMgr();
        ASSERT_NE(chats_, nullptr);
        mid_ = Find("Canvas_Game_World_200");
        top_ = Find("Canvas_Game_World_400");
    }

    template <class T>
    T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    PoolCaCheObj* PoolOf(const std::string& type) { return Get<PoolCaCheObj>("Pool" + type); }
    size_t FreeCount(const std::string& type) { return PoolOf(type)->Pool().size(); }
    // Elements of a kind on show (active) under `layer`.
    template <class T>
    int Showing(engine::Node* layer) {
        int n = 0;
        for (T* t : layer->GetComponentsInChildren<T>(false))
            if (t->GetNode()->ActiveInHierarchy()) ++n;
        return n;
    }

    LevelSceneMananger* level_ = nullptr;
    ChatMananger* chats_ = nullptr;
    ChatElementMananger* elements_ = nullptr;
    engine::Node* mid_ = nullptr;
    engine::Node* top_ = nullptr;
};

}  // namespace chattest
