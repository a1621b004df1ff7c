/*
 * Checks how the glow manager hands out glows, keeps them on their targets and takes them back. A
 * test asks for a glow through SetEffect or SetTopEffect, changes the target, then steps a frame,
 * in which the glow follows or releases itself. Which change releases it depends on the kind of
 * target: an item, a plain node, an EffectObj or a top glow's node. The scene starts with one glow
 * of each kind, so a second request for the same kind forces a copy.
 */
#include "level/chat/ATShowEffectMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/EffectObj.h"
#include "level/chat/ATEffect.h"
#include "level/chat/ATTopEffect.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Node;
using engine::Vec3;
namespace sb = qvtest::scene;

// A glow with its five variants, one per EffectType value.
sb::Obj Glow(const std::string& name, const std::string& type, int id) {
    // The glow takes id and its variants id + 1 to id + 5, so the ids of two glows must lie at
    // least 6 apart, as 300 and 310 do.
    sb::Obj glow(name);
    std::vector<int> variants;
    for (int i = 1; i <= 5; ++i) {
        variants.push_back(id + i);
        glow.Child(sb::Obj("v" + chattest::Str(i - 1)).Id(id + i));
    }
    return glow.With(sb::Comp(type).Id(id).Field("effects", sb::Refs(variants)));
}

std::vector<sb::Obj> Scene() {
    using sb::Comp, sb::Obj;
    // The value 3 selects the variant at index 3, "v3", for the glows in these tests.
    return {Obj("ATMgr").With(Comp("ATBaseMananger").Field("effect", 3)),
            Obj("Glows")
                .With(Comp("ATShowEffectMgr")
                          .Field("effects", sb::Refs({300}))
                          .Field("topEffect", sb::Refs({310})))
                .Children({Glow("Glow", "ATEffect", 300), Glow("TopGlow", "ATTopEffect", 310)}),
            chattest::Element("Item", "AT_TaskItem", sb::Members({{"chatStr", "item"}}),
                              sb::List(3, 4, 0)),
            Obj("Panel").Child(Obj("Target").Position(7, 0, 0))};
}

class ATShowEffectMgrTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity(Scene());
        mgr_ = ATShowEffectMgr::Instance();
        ASSERT_NE(mgr_, nullptr);
        StepFrames(1);  // the manager's own first frame releases every glow
        item_ = Get<AT_TaskItem>("Item");
    }
    static int ActiveVariants(const std::vector<engine::Handle<Node>>& variants) {
        int n = 0;
        for (auto& v : variants) n += v->ActiveSelf() ? 1 : 0;
        return n;
    }
    ATShowEffectMgr* mgr_ = nullptr;
    AT_TaskItem* item_ = nullptr;
};

TEST_F(ATShowEffectMgrTest, GlowsAreReusedAndCopiedOnlyWhenAllAreInUse) {
    ATEffect* first = mgr_->effects[0].Get();
    EXPECT_EQ(ActiveVariants(first->effects), 0) << "variants start hidden";
    // The same item asked for twice gets two glows: the manager looks for a free glow and does not
    // check whether the target already has one.
    mgr_->SetEffect(item_->MainObj(), item_);
    mgr_->SetEffect(item_->MainObj(), item_);
    mgr_->SetTopEffect(item_->MainObj());
    ASSERT_EQ(mgr_->effects.size(), 2u);
    EXPECT_EQ(mgr_->topEffect.size(), 1u);
    ATEffect* copy = mgr_->effects[1].Get();
    EXPECT_EQ(copy->GetNode()->Parent(), mgr_->GetNode());
    EXPECT_TRUE(copy->GetIsUsing());
    // A copy that still referred to the first glow's variants would move and hide the wrong nodes.
    EXPECT_EQ(copy->nowChoose_Effect.Get(), copy->effects[3].Get()) << "the copy's own variants";

    mgr_->Init();
    EXPECT_FALSE(first->GetIsUsing());
    EXPECT_FALSE(copy->GetIsUsing());
    EXPECT_FALSE(mgr_->topEffect[0]->GetIsUsing());
    EXPECT_EQ(ActiveVariants(first->effects), 0);
    EXPECT_EQ(mgr_->GetEffect(), first) << "the first free one again";
    EXPECT_EQ(mgr_->effects.size(), 2u) << "the lists only grow";
}

TEST_F(ATShowEffectMgrTest, AnItemGlowFollowsInTheLevelsVariantUntilTheItemIsFound) {
    mgr_->SetEffect(item_->MainObj(), item_);
    ATEffect* glow = mgr_->effects[0].Get();
    ASSERT_TRUE(glow->GetIsUsing());
    Node* variant = glow->effects[3].Get();
    EXPECT_EQ(glow->nowChoose_Effect.Get(), variant) << "EffectType 3 of the task manager";
    EXPECT_EQ(ActiveVariants(glow->effects), 1);
    // The item moves after the glow was set, so the glow has to read the position again in the
    // frame.
    item_->GetNode()->SetPosition({5, 6, 0});
    StepFrames(1);
    EXPECT_EQ(variant->Position(), (Vec3{5, 6, 0}));

    // Clearing the flag is enough; the item's node stays active, and the glow also drops its
    // reference to the item.
    item_->isShowTipsEffect = false;  // found
    StepFrames(1);
    EXPECT_FALSE(glow->GetIsUsing());
    EXPECT_FALSE(variant->ActiveSelf());
    EXPECT_FALSE(glow->item);
}

TEST_F(ATShowEffectMgrTest, PlainTargetsAndMarkedObjectsReleaseTheirGlowByTheirOwnRule) {
    Node* plain = Find("Panel/Target");
    // Without an item there is no flag to watch, so this glow depends on whether the target node
    // is active.
    mgr_->SetEffect(plain, nullptr);
    auto* mark = Node::Create("Mark")->AddComponent<EffectObj>();
    mark->isShowEffect = true;
    mgr_->SetEffect(mark);
    ATEffect* onPlain = mgr_->effects[0].Get();
    ATEffect* onMark = mgr_->effects[1].Get();
    EXPECT_FALSE(onMark->isOtherObjEffect);
    StepFrames(1);
    EXPECT_TRUE(onPlain->GetIsUsing() && onMark->GetIsUsing());

    plain->SetActive(false);
    mark->GetNode()->SetActive(false);  // an EffectObj's glow goes by its flag only
    StepFrames(1);
    EXPECT_FALSE(onPlain->GetIsUsing());
    EXPECT_TRUE(onMark->GetIsUsing());
    mark->isShowEffect = false;
    StepFrames(1);
    EXPECT_FALSE(onMark->GetIsUsing());
}

TEST_F(ATShowEffectMgrTest, ATopGlowHiddenByAParentStaysReservedAndComesBackWithIt) {
    Node* panel = Find("Panel");
    Node* target = Find("Panel/Target");
    mgr_->SetTopEffect(target);
    ATTopEffect* glow = mgr_->topEffect[0].Get();
    Node* variant = glow->nowChoose_Effect.Get();
    StepFrames(1);
    EXPECT_EQ(variant->Position(), (Vec3{7, 0, 0}));

    panel->SetActive(false);
    StepFrames(1);
    // Only the parent is hidden and the target's own flag is still set, so the glow keeps its
    // reservation and just hides its variant.
    EXPECT_TRUE(glow->GetIsUsing());
    EXPECT_FALSE(variant->ActiveSelf()) << "invisible while the parent hides";
    panel->SetActive(true);
    panel->SetPosition({1, 0, 0});
    StepFrames(1);
    EXPECT_TRUE(variant->ActiveSelf());
    // The target's local x of 7 plus the panel's new x of 1 gives 8: the glow follows the world
    // position.
    EXPECT_EQ(variant->Position(), (Vec3{8, 0, 0}));

    target->SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(glow->GetIsUsing()) << "hidden itself: released";
}

}  // namespace
