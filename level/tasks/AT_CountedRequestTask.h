#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A giver who asks for several kinds of thing in one sentence: after each
// kind's name stands a coloured found/needed counter that rises as its items
// are found. The sentence is text fragments and counters in turn (fragment
// 0, counter 0, fragment 1, ...), loaded from a range of dynamic texts when
// the giver is first tapped, and carries its own line breaks (StrCutLine).
// A city task names its texts, how many of each kind it needs and which
// counter each item raises, and keeps its counters where it likes; it may
// cut longer lines (LineLength) and show the bubble at its own chatOffset
// (TriggerChatOffset).
class AT_CountedRequestTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_CountedRequestTask>& f);

    // Raises the counter that item `index` counts for and rebuilds the
    // request; an item that counts for nothing changes nothing.
    void SetTaskInfo(int index);
    // triggerChatStr from the fragments and the counters.
    void SetStr();

    // The sentence's fragments; built-in defaults until the giver's first
    // accepted tap loads the texts (a missing text keeps its default).
    std::vector<std::string> info;

protected:
    // `needed[k]` is the count counter k asks for; `itemCounter[i]` the
    // counter that item i raises (-1 or past the end: none).
    AT_CountedRequestTask(int firstText, int lastText, std::vector<int> needed,
                          std::vector<int> itemCounter, std::vector<std::string> defaults = {});

    // Counter k in sentence order; k is below needed's size.
    virtual int& Counter(int k) = 0;
    virtual int CounterOfItem(int itemIndex) const;

    // Counted characters a line of the request holds (see StrCutLine).
    virtual int LineLength() const { return 8; }

    void OnTriggerGranted() override;
    bool CutsTriggerChat() const override { return false; }
    // The middle offset; a member that places its bubble itself returns
    // its authored chatOffset here.
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    // The item's hint glow stays allowed; it counts for its kind.
    void OnItemCounted(AT_TaskItem& item, int clickItemIndex) override;

private:
    // Counter k, null when there is none.
    int* CounterAt(int k);

    int firstText_;
    int lastText_;
    std::vector<int> needed_;
    std::vector<int> itemCounter_;
};
