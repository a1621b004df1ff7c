#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"

class AT_TaskBase;
class ATFoundEffect;
class ATShowNameModel;

// A findable item of a task. Until its task binds it, it is an ordinary chat
// element; once found it plays a short animation and shows its name.
class AT_TaskItem : public ChatElement {
public:
    static void Describe(engine::Fields<AT_TaskItem>& f);

    // Binds the item to its owner: `controller` is the owner when it is a
    // task (else none), and the item's tap actions are cleared. The typed
    // form forwards to the virtual one, which subclasses override.
    template <class T>
    void InitControlAndID(T* item) {
        InitControlAndID(static_cast<engine::Component*>(item));
    }
    virtual void InitControlAndID(engine::Component* item);
    // `controller` as a T, or null.
    template <class T>
    T* GetItemControl() const {
        return dynamic_cast<T*>(ControllerObject());
    }
    // Squeezes the item's width to 0 in 0.2 s, then the callback.
    virtual void ItemFade(std::function<void()> callback);

    // The found animation; with isMoveDown the item comes back at the world
    // position startPos afterwards, else it stays hidden.
    void TaskMoveUp(engine::Vec3 startPos, bool isMoveDown, std::function<void()> callback);
    void TaskMoveDown(engine::Vec3 startPos, std::function<void()> callback);
    // A pooled found glow under the item.
    void ShowEffect();
    // The name label with "+1", in `color` when isSetColor, else startColor.
    void ShowNameInfo(engine::Color color);
    // The owner's slot; -1 without an owner.
    int GetTaskAchieveID() const;

    engine::Handle<AT_TaskBase> controller;
    bool isShowTipsEffect = true;  // may carry a hint glow; cleared when found
    engine::Handle<ATFoundEffect> atFoundEffect;
    engine::Handle<ATShowNameModel> nameModel;
    bool isShowName = true;
    std::string taskItemName = "测试名称";
    int taskNameLocalizationID = -1;
    bool isSetColor = false;
    engine::Color startColor{1, 1, 162.0f / 255.0f, 1};
    bool isSetNameOffset = false;
    float nameOffSet = 0;  // world units along x

private:
    engine::Object* ControllerObject() const;
};
