#pragma once

class AT_TaskBase;

// Steps the bazaar's pick and decoy tasks share.
namespace hyspick {

// Every item of `task` stops taking taps: one pick decides the task.
void AllItemsOff(AT_TaskBase& task);

}  // namespace hyspick
