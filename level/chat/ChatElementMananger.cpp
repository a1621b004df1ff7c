/*
 * Prepares chat elements either for talking or as the targets of find mode. InitElememt covers all
 * root nodes of the scene, while InitFindElememt works below one named layer, draws distinct
 * targets at random and then splits the layer's elements into targets and talkers. Both gather
 * their list first and prepare the elements afterwards. In find mode the find bar supplies the
 * number of targets and receives each one as it is drawn.
 */
#include "level/chat/ChatElementMananger.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ChatElement.h"
#include "level/end/FindItemsBarManager.h"

using engine::Node;

namespace {

// The chat elements below `root` whose node is active, in scene order.
void CollectActive(const Node* root, std::vector<ChatElement*>& out) {
    for (ChatElement* e : root->GetComponentsInChildren<ChatElement>(false))
        if (e->GetNode()->ActiveInHierarchy()) out.push_back(e);
}

}  // namespace

// Only x and y count: a scale of (1, 1, 0) passes, (1, 0, 1) does not. As the scale is the world
// one, a parent shrunk to zero rules its children out too.
bool ChatElementMananger::IsFindCandidate(const ChatElement* element) {
    engine::Vec3 scale = element->GetNode()->LossyScale();
    return scale.x != 0 && scale.y != 0 && !element->isNotBeFindItem;
}

void ChatElementMananger::InitElememt() {
    engine::Scene* scene = GetNode()->GetScene();
    if (!scene) return;
    std::vector<ChatElement*> elements;
    // The list is complete before the first Init_Chat, so a node switched on or off by that call
    // does not change who is visited.
    for (Node* root : scene->Roots()) CollectActive(root, elements);
    for (ChatElement* e : elements)
        if (e->isAutoInitChat) e->Init_Chat(false, "");
}

void ChatElementMananger::InitFindElememt() {
    std::vector<ChatElement*> candidates;
    if (Node* layer = Node::FindActive(kFindLayerName))
        CollectActive(layer, candidates);
    else
        engine::Log::Error(std::string("ChatElementMananger: no \"") + kFindLayerName +
                           "\" in the scene, no find targets");

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    FindItemsBarManager* bar = level ? level->_FindItemsBarManager() : nullptr;
    if (!bar) engine::Log::Error("ChatElementMananger: find mode without a find bar, no targets");
    // Without a bar the count is 0, so the draw loop, which uses bar unchecked, is never entered
    // and no candidate becomes a target.
    int wanted = bar ? bar->allClickFindCount : 0;
    const bool hard = bar && bar->GetGrade();

    const int n = static_cast<int>(candidates.size());
    int eligible = 0;
    for (ChatElement* c : candidates) eligible += IsFindCandidate(c) ? 1 : 0;
    if (eligible < wanted) {
        // Drawing on would never end; the run gets every eligible one.
        engine::Log::Error("ChatElementMananger: " + std::to_string(wanted) +
                           " find targets wanted, only " + std::to_string(eligible) +
                           " eligible below " + kFindLayerName);
        wanted = eligible;
    }

    _randomFinds.clear();
    std::vector<bool> chosen(static_cast<size_t>(n), false);
    // Draws by rejection: i advances only when a target is accepted, so tiles fill from 0 without
    // gaps. Draws of 4, 4, 1 skip the second 4 and give _randomFinds {4, 1} on tiles 0 and 1.
    for (int i = 0; i < wanted;) {
        int index = engine::Random::Int(0, n);
        ChatElement* c = candidates[static_cast<size_t>(index)];
        if (chosen[static_cast<size_t>(index)] || !IsFindCandidate(c)) continue;
        chosen[static_cast<size_t>(index)] = true;
        _randomFinds.push_back(index);
        // Set before the bar and the tile receive the element, so both can already read its index.
        c->_findItemIndex = i;
        bar->GetRandomChatEle(c);
        if (FindGridItem* tile = bar->GridAt(i))
            tile->InitGrid(c, hard);
        else
            engine::Log::Error("ChatElementMananger: find bar has no tile " + std::to_string(i));
        ++i;
    }
    // The run ends when every target is found: with fewer targets than
    // authored, the bar counts the ones it got.
    if (bar) bar->allClickFindCount = wanted;

    // Runs after the last draw, because only then is it settled who is not a target.
    for (int k = 0; k < n; ++k) {
        ChatElement* c = candidates[static_cast<size_t>(k)];
        if (chosen[static_cast<size_t>(k)]) {
            c->Init_ClickFind();
            engine::Vec3 p = c->GetNode()->LocalPosition();
            c->GetNode()->SetLocalPosition({p.x, p.y, -4});
            engine::Log::Info(c->Name());
        } else if (c->isAutoInitChat) {
            c->Init_Chat(false, "");
        }
    }
}

QV_COMPONENT(ChatElementMananger);
