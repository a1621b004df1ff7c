#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A row of lamps: tapping lamp i switches its neighbours (not itself), each
// with a 1 s fade; the task completes once every lamp is lit. Lamp i is
// child i of `lights`, its light that lamp's child 1, and it is tapped
// through task item i.
class AT_IssueTask_LHD_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LHD_EMS>& f);

    static constexpr float kFadeSeconds = 1;
    static constexpr float kLockSeconds = 1;

    void OnStart() override;
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // Every light shown exactly when the puzzle is solved.
    void UpdateLight();
    // Switches a light: a shown one fades out and is hidden at the end; a
    // hidden one is shown at alpha 0 and fades in.
    void ChangeLightState(engine::Node* light);
    // After a switch-on fade: solved when every lamp is lit.
    void CheckResult();

    int LampCount() const;
    engine::Node* LightAt(int i) const;
    // Lit: shown and not on its way out.
    bool IsLit(int i) const;

    engine::Handle<engine::Node> lights;
    // A finished task shows its lamps lit; InitTask clears it until solved.
    bool isComplete = true;
    std::vector<bool> isCanclick;  // per item: locked after a tap (the name says the opposite)
    bool closeLight = false;       // the latest switch started was a switch-off

private:
    std::vector<bool> fadingOut_;  // per lamp
};
