#pragma once

#include <string>
#include <vector>

#include "economy/recruitment/RecruitmentWindow_New_EffectPool.h"
#include "economy/recruitment/RecruitmentWindow_New_RedPointModule.h"
#include "economy/recruitment/RecruitmentWindow_New_ThinkInfoAni.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/StampCountdown.h"
#include "level/windows/HallWindowBase.h"

class RecuitmentDataAsset_New;

// The recruitment window: interviews hire one staff member out of a pool
// of candidates that regrows over time; renewals, a few a day and followed
// by a cooldown, hire several at once. The saved stamps carry both
// schedules while the window is closed, and every opening settles what fell
// due meanwhile. Staff are capped by the recruit-capable cities.
class RecruitmentWindow_new : public HallWindowBase {
public:
    static void Describe(engine::Fields<RecruitmentWindow_new>& f);

    static constexpr float kSliderTime = 0.6f;
    static constexpr float kRedrawTime = 0.3f;
    static constexpr float kCountdownTextTime = 0.35f;
    static constexpr float kFigureGap = 0.08f;
    // The paid renewal's rewarded ad.
    static constexpr int kRenewAdType = 0;
    static constexpr int kRenewAdID = 2;

    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;

    void SetValue();
    void OrtherInit();
    // Purchasing has opened: a city's purchasing is past Lock, or a city's
    // souvenirs reach its map row's threshold.
    bool PurchasingIsOpen() const;
    void CheckIsShow(bool purchasingOpen);
    void CheckFaceTestIsOver();
    void CheckRenewIsOver();
    // The day's renewals: a changed day drops yesterday's and grants
    // `_renewMaxCount`, once a day.
    void CheckRenewDayInfo();
    void FlashData();

    void Btn_FaceTest();
    void Btn_GoonWork();
    void Btn_GotoWork();

    // _growthFactor × (recruit-capable cities + _addFactor).
    int StaffCap() const;
    bool StaffIsFull() const;
    int GetFaceTestMaxCount() const { return _faceTestMaxCount; }

    // "{0}", "{1}", ... of a pattern filled in with `args`.
    static std::string FormatArgs(std::string pattern, const std::vector<std::string>& args);

    engine::Handle<engine::Button> _btn_FaceTets;
    engine::Handle<engine::Button> _btn_Renew;
    engine::Handle<engine::Button> _btn_GotoWork;
    engine::Handle<engine::Node> _showObj;
    engine::Handle<engine::Node> _hideObj;
    engine::Handle<engine::Image> _dataSlider;
    engine::Handle<engine::Text> _dataSliderText;
    engine::Handle<engine::Text> _faceTestTime;
    engine::Handle<engine::Text> _faceTestCount;
    engine::Handle<engine::Text> t_renewTime;
    engine::Handle<engine::Text> t_renewCount;
    engine::Color _faceCountTextColor{1, 0.5f, 0, 1};
    int _growthFactor = 0;
    int _addFactor = 0;
    bool _isOnlineTime = false;
    int _renewMaxCount = 0;  // renewals granted a day
    // Copies of the recruitment table, taken on every opening.
    int _faceTestCoolingTime = 0;
    int _faceTestMaxCount = 0;
    int _faceTestPerCount = 0;
    float _faceTesSuccessRate = 0;
    int _renewMaxNumberCount = 0;
    int _renewCoolingTime = 0;
    engine::Handle<RecruitmentWindow_New_ThinkInfoAni> _ThinkInfoAni;
    engine::Handle<RecruitmentWindow_New_EffectPool> _Pool;
    engine::Handle<RecruitmentWindow_New_RedPointModule> _facetestRedPoint;
    engine::Handle<engine::Node> _faceTestTempTrna;
    engine::Handle<engine::Node> _renewTempTrna;
    engine::Handle<engine::Node> _goldTempTran;

    StampCountdown _faceTimeTween;
    StampCountdown _renewTimeTween;
    std::vector<float> _probilityLits;
    // (candidates an interview costs, staff a renewal hires), on every opening.
    engine::Callback<int, int> OnSetCount;

private:
    RecuitmentDataAsset_New* Recruit() const;
    // Takes (d < 0, refused when fewer wait) or regrows (d > 0) candidates;
    // `remainder` is the time already run towards the next one.
    bool ChangeFaceTestCount(int d, int remainder);
    void StartFaceTestCountdown(int remainder);
    void EndFaceTestCountdown();
    void SettleFaceTestDue(int64_t now);
    void StopFaceTestCountdown();
    void FlashFaceTestRedPoint();
    void WriteFaceTestTime(int seconds);
    void StartRenewCooldown();
    void EndRenewCooldown();
    void WriteRenewTime(int seconds);
    void Renew();
    engine::Routine LaunchRenewFigures(int count);
    void LaunchFigure(const engine::Handle<engine::Node>& from);
    void WriteFaceTestCount(const std::string& label, const std::string& font);
    void RedrawFor(float seconds);
    static void ShowCountdownText(engine::Text* text, bool show);

    engine::Tween sliderTween_;
    engine::Tween redrawTween_;
};
