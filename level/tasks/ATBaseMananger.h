#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/LevelTypes.h"

class AT_TaskBase;

// A list that may be another owner's list itself: the task manager's
// completion flags are the city's saved souvenir flags, and its trigger
// lists are the configuration row's. Sharing keeps the owner alive (an
// aliasing pointer), so a replaced save or asset never leaves it dangling.
template <class T>
class ATSharedList {
public:
    ATSharedList() : list_(std::make_shared<std::vector<T>>()) {}
    explicit ATSharedList(std::vector<T> own)
        : list_(std::make_shared<std::vector<T>>(std::move(own))) {}

    // From now on this is `shared` itself; null keeps the current list.
    void Share(std::shared_ptr<std::vector<T>> shared) {
        if (shared) list_ = std::move(shared);
    }
    bool IsSame(const std::vector<T>& other) const { return list_.get() == &other; }

    std::vector<T>& List() { return *list_; }
    const std::vector<T>& List() const { return *list_; }
    typename std::vector<T>::reference operator[](size_t i) { return (*list_)[i]; }
    typename std::vector<T>::const_reference operator[](size_t i) const { return (*list_)[i]; }
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    auto begin() { return list_->begin(); }
    auto end() { return list_->end(); }
    auto begin() const { return list_->cbegin(); }
    auto end() const { return list_->cend(); }
    void push_back(const T& v) { list_->push_back(v); }
    bool Contains(const T& v) const { return std::find(begin(), end(), v) != end(); }
    // The entry at i, or `fallback` when i is outside the list.
    T At(int i, T fallback) const {
        return i >= 0 && static_cast<size_t>(i) < size() ? (*list_)[i] : fallback;
    }

private:
    std::shared_ptr<std::vector<T>> list_;
};

// An authored list reads into a list of its own.
template <class T>
struct engine::FieldCodec<ATSharedList<T>> {
    static JsonValue Write(const ATSharedList<T>& v, FieldIO& io) {
        return FieldCodec<std::vector<T>>::Write(v.List(), io);
    }
    static bool Read(const JsonValue& in, ATSharedList<T>& out, FieldIO& io) {
        std::vector<T> list;
        if (!FieldCodec<std::vector<T>>::Read(in, list, io)) return false;
        out = ATSharedList<T>(std::move(list));
        return true;
    }
};

// The task manager of a city scene: the scene's tasks in 15 slots by
// achievementID, linked to the city's saved souvenir flags, given their
// configuration row and texts, and started unless their souvenir was taken.
// It also keeps the per-visit trigger limit.
class ATBaseMananger : public engine::Behaviour {
public:
    static constexpr int kSlotCount = 15;

    static void Describe(engine::Fields<ATBaseMananger>& f);

    // Once, at level set-up: links the saved flags, applies the scene's
    // configuration row and texts when asked, then InitTask().
    void GetDataAndInit(bool isATUseLocalizationData, bool isUSetAtInfoData);
    // Starts every task whose souvenir is not taken. Subclasses mostly call
    // this first and then prepare their own tasks.
    virtual void InitTask();

    std::string RandomFindStr();
    // The per-visit limit, asked each time a task wants its slot.
    bool IsCanContinue(int elmentId);
    void JudgeIsTriggerMax();
    void CloseTaskShow();

    // The task of slot id; null for an empty slot or an id outside 0..14.
    AT_TaskBase* BaseItem(int id) const;

    std::vector<int> triggerList;  // admitted by the limit this visit, in order
    std::vector<std::string> canNotFindStr{
        "※你找了别人，我这次不想跟你互动了,哼~", "※贪心鬼，有了别人还想找我！",
        "※你都找了别人，就别来找我了，哼！", "※下次要早点来找我哦"};
    // Per slot: the souvenir is taken. After GetDataAndInit this is the
    // city's saved LevelData.souvenirIsGet itself.
    ATSharedList<bool> isAcieveFinish{std::vector<bool>(kSlotCount, false)};
    std::vector<engine::Handle<AT_TaskBase>> baseItems =
        std::vector<engine::Handle<AT_TaskBase>>(kSlotCount);
    std::vector<engine::SpritePtr> sprite_Achieve;   // souvenir picture per slot
    std::vector<engine::SpritePtr> sprite_HeadIcon;  // giver head per slot
    EffectType effect = EffectType::Deafult;
    engine::Color nameColor{1, 1, 162.0f / 255.0f, 1};
    int oncGameMaxTriggerCount = 1;
    // The three lists below are the configuration row's own lists once the
    // row is applied.
    ATSharedList<int> unLimitTrigger;  // exempt from the limit
    ATSharedList<int> closeTMarkList;  // offer mark closes once the limit is used up
    ATSharedList<int> hideMarkList;    // offer mark closed from the start

private:
    // Links isAcieveFinish to the city's saved flags.
    void LinkSavedFlags(int levelID);
    void ApplyLevelConfig();
    void ApplyTaskTexts(int levelID);

protected:
    // Closes the offer mark of slot i's giver; logs when it has none.
    void CloseGiverMark(int i);
};
