#pragma once

class AT_IssueTask;
class MobileTouchCamera;

// Steps Hong Kong's find tasks share.
namespace hkfind {

// The frame's count of found item `i` without its completion: its box and
// hint off, the count up, the bar's slot and the giver's bubble told. With
// `shown` also the found sound, the item's rise and its found effect (when
// the task shows effects). False when there is no such item.
bool Count(AT_IssueTask& task, int i, bool shown);
// The task has found all it needs.
bool AllFound(const AT_IssueTask& task);
// The main camera's touch camera; null (logged) without one.
MobileTouchCamera* MainTouchCamera();

}  // namespace hkfind
