#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/LevelTypes.h"

class AT_CollectElement;
class AT_TaskBase;
class ATTaskRewardModel;
class ATTriggerChatModel;
class NormalChatModel;

// On the level manager's node: hands out the pooled bubbles of the level
// (from the scene's PoolManager), places them under the chat layer given and
// takes the self-recycling ones back when they end.
class ChatMananger : public engine::Behaviour {
public:
    // Hold time of the bubbles of tapped elements.
    static constexpr float kAutoRecycleHoldTime = 2.8f;

    static void Describe(engine::Fields<ChatMananger>&) {}

    // ---- virtual operations, in slot order ----------------------------------
    // The list of top bubbles starts empty.
    virtual void Init();

    // A self-recycling bubble on the top layer `parent`, following nothing;
    // kept in the top list until it ends. At its end it goes back to its pool,
    // leaves the list, then endChatCallBack runs.
    void ShowNormalChat_AutoRecycle_Top(const std::string& chatStr, engine::Vec3 chatPos,
                                        engine::Node* parent, std::function<void()> endChatCallBack,
                                        int strLimit, int colorType, ChatOffset offset);
    // The same on the mid layer, following `target` (none: fixed), not listed.
    void ShowNormalChat_AutoRecycle_Mid(const std::string& chatStr, engine::Vec3 chatPos,
                                        engine::Node* parent, std::function<void()> endChatCallBack,
                                        engine::Node* target, int strLimit, int colorType,
                                        ChatOffset offset);
    // Ends every top bubble and returns it to its pool at once; each opener's
    // end callback runs 0.2 s later (when the bubble's fade would have ended).
    void CloseAllTopChatModel();
    // A brief bubble that shows `chatStr` for 1 s and fades; back to its pool
    // at its end, then endChatCallBack.
    void ShowATDisAppearChat(const std::string& chatStr, engine::Vec3 chatPos, engine::Node* parent,
                             std::function<void()> endChatCallBack);
    // A reward bubble opened for the issued task and its souvenir; null when
    // the pool cannot give one or there is no task.
    ATTaskRewardModel* ShowTaskRewardChatPanel(AT_TaskBase* info, engine::Vec3 chatPos,
                                               AT_CollectElement* element, engine::Node* parent,
                                               std::function<void()> endChatCallBack,
                                               ChatOffset offset);
    // A giver bubble under `parent`, unopened; null when the pool cannot give one.
    ATTriggerChatModel* GetIssueTaskChat(engine::Node* parent);

    // The top bubbles on show, oldest first.
    std::vector<engine::Handle<NormalChatModel>> NormalChatModels;

private:
    NormalChatModel* TakeChatModel(engine::Node* parent);
    void RemoveTop(NormalChatModel* model);

    // The openers' end callbacks of the top bubbles, parallel to NormalChatModels.
    std::vector<std::function<void()>> topEnds_;
};
