/*
 * Keeps the table through which guide steps find their targets by name. A target enters itself
 * when created and drops its name when destroyed; a lookup gives null both for a name never
 * entered and for one whose target is gone. All instances share the table, so a name stays taken
 * across scenes while its holder lives.
 */
#include "guide/NewGuideNavNode.h"

#include <map>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void NewGuideNavNode::Describe(engine::Fields<NewGuideNavNode>& f) {
    using N = NewGuideNavNode;
    f.Field("guideName", &N::guideName);
    f.Field("guideType", &N::guideType);
    f.Field("targetRTran", &N::targetRTran);
    f.Field("guideAreaSize", &N::guideAreaSize);
    f.Field("guideAreaOffset", &N::guideAreaOffset);
    f.Field("guideAreaGizmosColor", &N::guideAreaGizmosColor);
    f.Field("targetTran", &N::targetTran);
}

namespace {

constexpr int kFirstRegisteredName = 1000;

// One table for the whole run; weak handles, so a destroyed target whose
// entry is still there reads as absent.
std::map<GuideNavNodeName, engine::Handle<NewGuideNavNode>>& Dic() {
    // Built on first use, whichever caller comes first.
    static std::map<GuideNavNodeName, engine::Handle<NewGuideNavNode>> dic;
    return dic;
}

}  // namespace

void NewGuideNavNode::OnCreate() {
    AddNavNodInToDic();
    Init();
}

void NewGuideNavNode::OnDestroy() {
    RmNavNodeFromDic();
}

void NewGuideNavNode::AddNavNodInToDic() {
    // Only self-registration is filtered here; AddNavNodeInDic accepts any name it is given.
    if (guideName == GuideNavNodeName::None || static_cast<int>(guideName) < kFirstRegisteredName)
        return;
    AddNavNodeInDic(guideName, this);
}

void NewGuideNavNode::RmNavNodeFromDic() {
    Dic().erase(guideName);
}

void NewGuideNavNode::Init() {
    // Overwrites the authored reference of the matching kind and leaves the other as authored.
    if (guideType == NewGuideType::TouchGuide)
        targetTran = GetNode();
    else
        targetRTran = GetComponent<engine::UiRect>();
}

void NewGuideNavNode::InitTouchGuid() {
    targetTran = GetNode();
}

void NewGuideNavNode::AddNavNodeInDic(GuideNavNodeName name, NewGuideNavNode* node) {
    auto& dic = Dic();
    auto it = dic.find(name);
    // A live holder keeps the name; an entry whose target was destroyed tests false and is
    // replaced.
    if (it != dic.end() && it->second) return;
    dic[name] = engine::Handle<NewGuideNavNode>(node);
}

NewGuideNavNode* NewGuideNavNode::GetNavNode(GuideNavNodeName name) {
    auto& dic = Dic();
    auto it = dic.find(name);
    return it == dic.end() ? nullptr : it->second.Get();
}

bool NewGuideNavNode::CheckNode(GuideNavNodeName name) {
    return GetNavNode(name) != nullptr;
}

void NewGuideNavNode::ClearDic() {
    Dic().clear();
}

QV_COMPONENT(NewGuideNavNode);
