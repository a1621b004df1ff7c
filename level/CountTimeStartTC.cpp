/*
 * Steps through a list of pictures with a chain of one-shot timers. OpenWindow waits waitTime and
 * calls NextCount, which hides all pictures, shows the next one and sets the timer for its own
 * next call. The chain ends when timeCount no longer leads to a picture.
 */
#include "level/CountTimeStartTC.h"

#include "foundation/PXUtils.h"
#include "level/PopupParts.h"

void CountTimeStartTC::OnCreate() {
    popup::Part(mainObj, GetNode(), "mainObj");
    popup::SetShown(mainObj, false);
}

void CountTimeStartTC::OpenWindow(float waitTime, std::function<void()> cb) {
    popup::SetShown(mainObj, true);
    // NextCount lowers the count before using it: with four pictures the indices are 3, 2, 1, 0,
    // and the callback runs waitTime + 4 s after opening.
    timeCount = 4;
    for (auto& h : trans_Count)
        if (engine::Image* img = h.Get()) img->GetNode()->SetActive(false);
    callBcak = std::move(cb);
    // A step still pending from an earlier opening would lower the same timeCount and make the
    // count run too fast.
    sequence.Kill();
    sequence = PXUtils::TimeTween(waitTime, {}, [this] { NextCount(); }).SetTarget(this);
}

// One picture per second, the last first; past the first the callback runs.
void CountTimeStartTC::NextCount() {
    sequence.Kill();
    for (auto& h : trans_Count)
        if (engine::Image* img = h.Get()) img->GetNode()->SetActive(false);
    --timeCount;
    // After index 0 the count is -1, which fails the range check and ends the chain; an empty
    // handle in the list ends it the same way.
    engine::Image* pic = timeCount >= 0 && timeCount < static_cast<int>(trans_Count.size())
                             ? trans_Count[static_cast<size_t>(timeCount)].Get()
                             : nullptr;
    if (!pic) {
        if (callBcak) {
            auto cb = callBcak;
            cb();
        }
        CloseWindw();
        return;
    }
    pic->GetNode()->SetActive(true);
    sequence = PXUtils::TimeTween(1.0f, {}, [this] { NextCount(); }).SetTarget(this);
}

void CountTimeStartTC::CloseWindw() {
    popup::SetShown(mainObj, false);
}
