#pragma once

#include <string>
#include <vector>

#include "cities/SZ/SZ_OverlayWindow.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class SZ_AT02;
class SZ_TC_02_ChooseValueModule;

// The value guess window of SZ_AT02: one module per try; the third wrong
// confirm of a play loses (text 1300, then the retry question). The skip
// shows 2 3 4 6 8 in every module and wins.
class SZ_TC_02_ChooseValuePanel : public SZ_OverlayWindow {
public:
    static void Describe(engine::Fields<SZ_TC_02_ChooseValuePanel>& f);

    static constexpr float kGuideSeconds = 0.45f;
    static constexpr float kGuideAgainAfter = 1.0f;
    static constexpr int kLosingTry = 3;

    // The skip's digits; the authored value should be this number.
    static const std::vector<int>& SkipDigits();

    // A fresh play: no try counted, every module unlocked with its digits.
    void InitPanel(AT_IssueTask& task) override;
    void ClosePanel() override;
    void CorrectGuideContent(const std::string& content);
    // A wrong confirm counted; the third loses.
    void CorrectParams();
    void ManualCloseTaskFailure();
    void ManualCloseTaskSuccess();
    void OnViewAdCompleted(bool success) override;

    // A confirm may still count: the window's task given and not ended.
    bool IsPlayLive() const { return IsLive(); }
    int PlayCount() const { return _playCount; }

    engine::Handle<SZ_AT02> task02;
    std::vector<engine::Handle<SZ_TC_02_ChooseValueModule>> ValueModules;
    std::string itemVlaue;
    engine::Handle<engine::Text> guideContent;
    std::vector<std::string> guideContents;

protected:
    AT_TaskBase* WindowTask() const override;

private:
    std::string FirstGuide() const;

    engine::Handle<SZ_AT02> _at02;
    int _playCount = 0;
    engine::Tween guide_;
};
