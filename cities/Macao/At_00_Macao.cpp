/*
 * Puts a spoken line between the press on an item and its count: ClickAchieveItem shows a bubble,
 * whose end callback passes the find on to AT_IssueTask. The line is picked by a running counter
 * of finds, not by the item's index.
 */
#include "cities/Macao/At_00_Macao.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void At_00_Macao::Describe(engine::Fields<At_00_Macao>& f) {
    using T = At_00_Macao;
    f.Base<AT_IssueTask>();
    f.Field("_itemChats", &T::_itemChats);
}

void At_00_Macao::OnCreate() {
    AT_IssueTask::OnCreate();
    _curIndex = -1;
}

void At_00_Macao::ClickAchieveItem(int index) {
    AT_TaskItem* item = ItemAt(index);
    if (!item || !IsTaskLive()) return;
    ++_curIndex;
    // Turned off before the bubble starts, so that the item cannot be found twice while its line
    // holds.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    const std::string line = _curIndex < static_cast<int>(_itemChats.size())
                                 ? _itemChats[static_cast<size_t>(_curIndex)]
                                 : std::string();
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.colorType = 1;
    look.offset = item->chatOffset;
    // The find counts once the line has been said; a task ended meanwhile
    // (its time ran out) counts nothing more.
    timedbubble::Show(givertask::ChatAnchor(item), line, look, engine::Guard(this, [this, index] {
                          if (IsTaskLive()) AT_IssueTask::ClickAchieveItem(index);
                      }));
}

QV_COMPONENT(At_00_Macao);
