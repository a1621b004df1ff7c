// The settings window besides its gift codes: volumes, the server's button
// switches, the player id, the language toggles and the SDK calls.
#include "hall/settings/SettingWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "data/CFGMananger.h"
#include "engine/system/Application.h"
#include "hall/room/HallRoomService.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/GameSelfDataCFG.h"
#include "tests/data/CFGTestContent.h"
#include "tests/hall/HallServiceRig.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;

// Ids that tie the template together: a field's Ref names the part with the same Id. The toggles
// start at 20, clear of the ids above, so language 0 is 20 and language 1 is 21.
enum Part {
    kMusic = 1,
    kSound,
    kVersion,
    kPlayer,
    kCopy,
    kPrivacy,
    kQuit,
    kMore,
    kCode,
    kLanguages,
    kToggle = 20  // + language id
};

// The version label differs between the two languages in its second-to-last character, 号 against
// 號, so a redraw after a switch shows in the text.
constexpr const char* kTexts = R"({
  "nowLanguage": 0,
  "languages": [
    {"languageName": "简体中文", "dynamicTextDic": {"10009": "版本号："}},
    {"languageName": "繁體中文", "dynamicTextDic": {"10009": "版本號："}}
  ]
})";

// Builds the window as scene data: first the fields with their references, then the parts they
// point to. Field keys have to match the names in SettingWindow letter for letter, odd spellings
// included.
std::string SettingTemplate() {
    sb::Obj languages = sb::Ui("languages").Id(kLanguages);
    // One toggle per language in kTexts. A toggle's place in the list is the language id it
    // switches to.
    for (int i = 0; i < 2; ++i)
        languages.Child(sb::Ui("toggle" + std::to_string(i), {sb::Comp("Toggle").Id(kToggle + i)}));
    return hallwindows::WindowTemplate(
        "SettingWindow", 1,
        {{"_volumeSlider", sb::Ref(kMusic)},
         {"_soundSlider", sb::Ref(kSound)},
         {"_gameVersion", sb::Ref(kVersion)},
         {"_playerID", sb::Ref(kPlayer)},
         {"_cotyPlayerIDButton", sb::Ref(kCopy)},
         {"privacyBtn", sb::Ref(kPrivacy)},
         {"_quitGameButton", sb::Ref(kQuit)},
         {"toggles", sb::Refs({kToggle, kToggle + 1})},
         {"btn_OppMore", sb::Ref(kMore)},
         {"btn_Conversion", sb::Ref(kCode)},
         {"btn_ChangeLanguage", sb::Ref(kLanguages)}},
        {sb::Ui("music", {sb::Comp("Slider").Id(kMusic)}),
         sb::Ui("sound", {sb::Comp("Slider").Id(kSound)}),
         sb::Ui("version", {sb::Comp("Text").Id(kVersion)}),
         sb::Ui("player", {sb::Comp("Text").Id(kPlayer)}),
         hallwindows::LabelledButton("copy", kCopy),
         hallwindows::LabelledButton("privacy", kPrivacy),
         hallwindows::LabelledButton("quit", kQuit), sb::Ui("more").Id(kMore),
         sb::Ui("code").Id(kCode), languages});
}

// Gives each test a settings window that is created but not yet open, so a test can change the
// server switches or stored volumes first and see what OpenWindow makes of them.
class SettingWindowTest : public hallwindows::HallWindowTest {
protected:
    // The names stored here are the last part of the "Hall/..." paths that SetUp gives the
    // factory.
    void WriteWindows() override {
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(60, 61, 62, 63));
        PutWindow("Setting", SettingTemplate());
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        // The texts, window paths and player id are all in place before the window is requested
        // below.
        auto texts = cfgtest::Parse<WLocalLizationAsset>(kTexts);
        texts->InitAndSetLanguage(0, "Serif");
        CFGMananger::Instance()->localLizationData = texts;
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_settingWindowObj = "Hall/Setting";
        hallrig::MakeHallService();
        sdk_->SetUUID("uuid-42");
        StepFrames(1);
        window_ = factory_->GetSettingWindow<SettingWindow>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null window.
        ASSERT_TRUE(window_);
    }
    HallDataAsset& Hall() { return data_->localSaveStruct.HallDataAsset; }

    SettingWindow* window_ = nullptr;
};

TEST_F(SettingWindowTest, SlidersApplyAndStoreAndReopeningOnlyShowsTheStoredValues) {
    window_->OpenWindow();
    // While the window is open, a slider change goes both to the save and to the playing volume.
    window_->_volumeSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Hall().volumeSize, 0.25f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    window_->_soundSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Hall().soundSize, 0.5f);
    window_->CloseWindow();

    window_->_volumeSlider->SetValue(0.9f);  // closed: nobody listens
    EXPECT_FLOAT_EQ(Hall().volumeSize, 0.25f);
    // Written to the save behind the window's back, so the slider can only get 0.75 by reading it
    // on opening. The music stays at 0.25, which shows that filling in the slider does not fire
    // its listener.
    Hall().volumeSize = 0.75f;
    window_->OpenWindow();
    EXPECT_FLOAT_EQ(window_->_volumeSlider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);  // shown, not applied
}

TEST_F(SettingWindowTest, ServerSwitchesShowTheirButtonsAndThePlayerIdCopies) {
    // A reference to the live settings, changed before OpenWindow, which shows or hides the three
    // buttons by them.
    GameSelfDataCFG& game = *sdk_->GetGameSelfData();
    game.isOpenOppMoreBtn = false;
    game.isShowConversionBtn = true;
    game.isOpenChangeLanguageBtn = false;
    window_->OpenWindow();
    EXPECT_FALSE(window_->btn_OppMore->ActiveSelf());
    EXPECT_TRUE(window_->btn_Conversion->ActiveSelf());
    EXPECT_FALSE(window_->btn_ChangeLanguage->ActiveSelf());
    EXPECT_EQ(window_->_playerID->GetText(), "uuid-42");
    EXPECT_EQ(window_->_gameVersion->GetText(), "版本号：" + sdk_->GetVersionID());

    window_->_cotyPlayerIDButton->Clicked().Invoke();
    EXPECT_EQ(engine::Application::ClipboardText(), "uuid-42");
    EXPECT_EQ(factory_->GetTipsPopUpsWindow()->_infoContent->GetText(), "复制成功！");

    window_->Z_ClickOppMoreGame();
    // back() on an empty list is undefined, so the test stops here if no call was made.
    ASSERT_FALSE(Sdk().Calls().empty());
    EXPECT_EQ(Sdk().Calls().back().javaClass, "qmv.wubo.LoginService");
    EXPECT_EQ(Sdk().Calls().back().method, "JumpLeisureSubject");
}

TEST_F(SettingWindowTest, TurningALanguageOnSwitchesAndRedrawsTurningOneOffDoesNothing) {
    window_->OpenWindow();
    EXPECT_TRUE(window_->toggles[0]->IsOn());
    EXPECT_FALSE(window_->toggles[1]->IsOn());
    // Only a toggle turned on picks a language. Turning off the current one leaves language 0 in
    // force.
    window_->toggles[0]->SetIsOn(false);
    EXPECT_EQ(CFGMananger::Instance()->GetNowLanguageID(), 0);

    window_->toggles[1]->SetIsOn(true);
    EXPECT_EQ(CFGMananger::Instance()->GetNowLanguageID(), 1);
    // The label is redrawn in the new language while the window stays open.
    EXPECT_EQ(window_->_gameVersion->GetText(), "版本號：" + sdk_->GetVersionID());

    // Reopening binds each toggle once: one more switch, not two.
    window_->CloseWindow();
    window_->OpenWindow();
    EXPECT_TRUE(window_->toggles[1]->IsOn());
    window_->toggles[0]->SetIsOn(true);
    EXPECT_EQ(CFGMananger::Instance()->GetNowLanguageID(), 0);
    // A second listener would switch to language 0 when it is already current, and that logs 语言相同
    // (same language). The final id alone would not reveal it.
    EXPECT_FALSE(log_.Contains("语言相同"));
}

}  // namespace
