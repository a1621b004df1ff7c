#pragma once

// A small city scene for the chat bubbles and effects: the two chat layers,
// a pool manager whose pools copy inactive bubble templates of the scene (in
// the layout the bubble headers describe), and the level manager's node with
// its chat managers. Tests add their own elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace chattest {

inline std::string Str(int v) {
    return std::to_string(v);
}
namespace sb = qvtest::scene;

// NAME / main / {chatPos, content}; content has a sprite renderer and a box.
// The element's component `type` has `fields` and, unless `id` is 0, that id.
inline sb::Obj Element(const std::string& name, const std::string& type,
                       const engine::JsonValue& fields = engine::JsonValue::MakeObject(),
                       const engine::JsonValue& position = sb::List(0, 0, 0), int id = 0) {
    sb::Comp c(type);
    if (id) c.Id(id);
    c.Fields(fields);
    return sb::ChatElement(name, c).Set("position", position);
}

// A bubble template in the layout the bubble headers describe: main with a
// fade group, main/img_di/txt_content (200 units wide), main/img_jiantou, and
// the reward bubble's main/img_di/{img_jiantou, Contain/txt_name, Contain/di/ATParent}.
inline sb::Obj BubbleTemplate(int id, const std::string& type) {
    using sb::Comp, sb::Obj;
    const Obj arrow = Obj("img_jiantou").With({Comp("UiRect"), Comp("Image")});
    const Obj text =
        Obj("txt_content")
            .With({Comp("UiRect").Field("sizeDelta", sb::List(200, 40)), Comp("Text")});
    const Obj contain = Obj("Contain").Children(
        {Obj("txt_name").With(Comp("Text")), Obj("di").Child(Obj("ATParent"))});
    return Obj("Tpl" + type)
        .Id(id)
        .Active(false)
        .With(Comp(type))
        .Child(Obj("main")
                   .With(Comp("UiGroup"))
                   .Children({Obj("img_di").With(Comp("Image")).Children({text, arrow, contain}),
                              arrow}));
}

inline sb::Obj Pool(int id, int templateId, const std::string& type) {
    return sb::Obj("Pool" + type)
        .With(sb::Comp("PoolCaCheObj")
                  .Id(id)
                  .Field("prefab", sb::Ref(templateId))
                  .Field("componetName", type)
                  .Field("poolMaxCount", 4));
}

inline sb::Scene Scene(const std::vector<sb::Obj>& extraObjects) {
    using sb::Comp, sb::Obj, sb::Ref;
    const Obj pools =
        Obj("Pools")
            .With(Comp("PoolManager")
                      .Field("chatModel", Ref(101))
                      .Field("aTCountShowChatModel", Ref(102))
                      .Field("aTRewardModel", Ref(103))
                      .Field("aTTriggerChatModel", Ref(104))
                      .Field("atFindEffect", Ref(105))
                      .Field("atShowNameEffect", Ref(106)))
            .Children({Pool(101, 201, "NormalChatModel"), Pool(102, 202, "ATCountShowChatModel"),
                       Pool(103, 203, "ATTaskRewardModel"), Pool(104, 204, "ATTriggerChatModel"),
                       Pool(105, 205, "ATFoundEffect"), Pool(106, 206, "ATShowNameModel")});
    sb::Scene scene{Obj("Canvas_Game_World_200"),
                    Obj("Canvas_Game_World_400"),
                    BubbleTemplate(201, "NormalChatModel"),
                    BubbleTemplate(202, "ATCountShowChatModel"),
                    BubbleTemplate(203, "ATTaskRewardModel"),
                    BubbleTemplate(204, "ATTriggerChatModel"),
                    Obj("TplATFoundEffect")
                        .Id(205)
                        .Active(false)
                        .With(Comp("ATFoundEffect"))
                        .Child(Obj("uv").With(Comp("SpriteRenderer"))),
                    Obj("TplATShowNameModel")
                        .Id(206)
                        .Active(false)
                        .With(Comp("ATShowNameModel"))
                        .Child(Obj("text").With(Comp("Text"))),
                    pools,
                    Obj("Level").With({Comp("LevelSceneMananger"), Comp("ChatMananger"),
                                       Comp("ChatElementMananger")})};
    scene.Add(extraObjects);
    return scene;
}

// Loads the scene "EMS" (city 2) with the extra objects given.
class ChatSceneTest : public qvtest::EngineTest {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }
    void TearDown() override { AudioSourceManager::ReleaseInstance(); }

    void LoadCity(const std::vector<sb::Obj>& extraObjects = {}) {
        const engine::JsonValue parsed = Scene(extraObjects).Doc();
        ASSERT_TRUE(parsed.IsObject());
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
