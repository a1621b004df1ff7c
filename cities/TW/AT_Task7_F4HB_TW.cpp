#include "cities/TW/AT_Task7_F4HB_TW.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"

void AT_Task7_F4HB_TW::Describe(engine::Fields<AT_Task7_F4HB_TW>& f) {
    using T = AT_Task7_F4HB_TW;
    f.Base<AT_IssueTask>();
    f.Field("transStartPos", &T::transStartPos);
    f.Field("transEndPos", &T::transEndPos);
    f.Field("paixu", &T::paixu);
}

engine::Vec3 AT_Task7_F4HB_TW::PlaceOf(const std::vector<engine::Handle<engine::Node>>& places,
                                       int i) {
    if (i < 0 || i >= static_cast<int>(places.size())) return {};
    engine::Node* at = places[static_cast<size_t>(i)].Get();
    return at ? at->Position() : engine::Vec3{};
}

void AT_Task7_F4HB_TW::PlaceItems(const std::vector<engine::Handle<engine::Node>>& places) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item || i >= static_cast<int>(places.size()) || !places[static_cast<size_t>(i)])
            continue;
        item->GetNode()->SetPosition(PlaceOf(places, i));
    }
}

void AT_Task7_F4HB_TW::OnCreate() {
    AT_IssueTask::OnCreate();
    PlaceItems(transEndPos);
}

void AT_Task7_F4HB_TW::InitTask() {
    AT_IssueTask::InitTask();
    PlaceItems(transStartPos);
}

void AT_Task7_F4HB_TW::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) {
        engine::Log::Error("AT_Task7_F4HB_TW: 没有物品 " + std::to_string(i));
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    // Down again at its end place, where it stays.
    item->TaskMoveUp(PlaceOf(transEndPos, i), true, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    item->isShowTipsEffect = false;
    CompleteWhenAllFound(i);
}

void AT_Task7_F4HB_TW::TaskGot() {
    AT_IssueTask::TaskGot();
    AT_Task6_OXJYD_TW::Reveal(paixu, kPiece);
}

QV_COMPONENT(AT_Task7_F4HB_TW);
