// Localized components over a small two-language asset: filling in on the
// first frame, refilling on a language switch, their fallbacks and the
// observer list's lifetime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/FieldKinds.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizationImage.h"
#include "foundation/localization/NormalStaticLocalizationText.h"
#include "tests/support/TestEngine.h"

namespace {

// The position in the list is the language number, so 0 is the first entry and 1 the second. Both
// shared ids have a different text in each language, which lets a test see which language was
// used.
constexpr const char* kTexts = R"({
  "nowLanguage": 0,
  "languages": [
    {"languageName": "简体中文",
     "strDic": {"btn_ok": "确定", "Setting/PathKeyed": "设置", "blank": ""}},
    {"languageName": "繁體中文",
     "strDic": {"btn_ok": "確定", "Setting/PathKeyed": "設定"}}
  ]
})";

// A settings panel as a template: texts by plain id, by hierarchy-path id,
// by a missing id and by no id; a flag with a picture per language and one
// with a picture for language 0 only.
constexpr const char* kPanel = R"({"root": {"name": "Setting", "children": [
  {"name": "Title", "components": [{"type": "Text"},
     {"type": "NormalStaticLocalizationText", "fields": {"textID": "btn_ok"}}]},
  {"name": "PathKeyed", "components": [{"type": "Text"},
     {"type": "NormalStaticLocalizationText", "fields": {"textID": "Setting/PathKeyed"}}]},
  {"name": "Missing", "components": [{"type": "Text"},
     {"type": "NormalStaticLocalizationText", "fields": {"textID": "no_such"}}]},
  {"name": "Blank", "components": [{"type": "Text", "fields": {"text": "authored"}},
     {"type": "NormalStaticLocalizationText"}]},
  {"name": "Flag", "components": [{"type": "Image"},
     {"type": "LocalizationImage", "fields": {"sprites": ["flags:hans", "flags:hant"]}}]},
  {"name": "HansOnly", "components": [{"type": "Image"},
     {"type": "LocalizationImage", "fields": {"sprites": ["flags:hans"]}}]}
]}})";

// Each test starts with the configuration in place and the panel built, but with no frame stepped.
// The localized components fill in on their first frame, so most tests step one before looking at
// anything.
class LocalizationComponentsTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        // The observer list is static and outlives a test, so it is emptied here as well as at the
        // end.
        LocalizationController::ClearAllLObserver();
        auto texture = std::make_shared<engine::Texture>(engine::Texture{"flags.png", 64, 32});
        hans_ = std::make_shared<engine::Sprite>("flags:hans", texture, engine::Rect{0, 0, 32, 32});
        hant_ =
            std::make_shared<engine::Sprite>("flags:hant", texture, engine::Rect{32, 0, 32, 32});
        // The lambda keeps a pointer to this fixture and returns null for an unknown key. It must
        // be replaced before the fixture goes away, which the teardown does.
        engine::SetSpriteResolver([this](std::string_view key) -> engine::SpritePtr {
            if (key == "flags:hans") return hans_;
            if (key == "flags:hant") return hant_;
            return nullptr;
        });

        // The components read their texts and fonts from this object, so it is complete before the
        // panel can run its first frame.
        cfg_ = engine::Node::Create("CFG")->AddComponent<CFGMananger>();
        ASSERT_EQ(CFGMananger::Instance(), cfg_);
        // Fonts are matched to languages by position, the same way as the texts.
        cfg_->fonts = {"HansFont", "HantFont"};
        auto asset = std::make_shared<WLocalLizationAsset>();
        ASSERT_TRUE(engine::FromJson(kTexts, *asset).ok);
        cfg_->SetWLocalizationDataAsset(asset);

        auto doc = engine::JsonValue::Parse(kPanel);
        ASSERT_TRUE(doc.ok) << doc.error;
        panel_ = engine::SceneFile::Instantiate(doc.value, nullptr, "Setting");
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override {
        engine::SetSpriteResolver(nullptr);
        LocalizationController::ClearAllLObserver();
    }

    engine::Node* Child(const char* name) { return panel_->FindChildByName(name); }
    engine::Text* TextOf(const char* name) { return Child(name)->GetComponent<engine::Text>(); }
    engine::Image* ImageOf(const char* name) { return Child(name)->GetComponent<engine::Image>(); }

    CFGMananger* cfg_ = nullptr;
    // A plain pointer that does not keep the panel alive: once a test has destroyed the panel, the
    // lookup helpers above can no longer be used.
    engine::Node* panel_ = nullptr;
    engine::SpritePtr hans_, hant_;
};

TEST_F(LocalizationComponentsTest, ALanguageSwitchUpdatesRegisteredTexts) {
    EXPECT_EQ(TextOf("Title")->GetText(), "") << "filled in on the first frame, not before";
    StepFrames(1);
    // One observer for each of the six children of the panel, including those whose id or picture
    // is missing.
    EXPECT_EQ(LocalizationController::observerList.size(), 6u);

    struct Case {
        const char* node;
        const char* hans;
        const char* hant;
    };
    const std::vector<Case> cases = {{"Title", "确定", "確定"}, {"PathKeyed", "设置", "設定"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(c.node)->GetText(), c.hans) << c.node;
        EXPECT_EQ(TextOf(c.node)->FontName(), "HansFont") << c.node;
    }
    // No frame is stepped after the switch, so the texts and fonts must have changed within the
    // call itself.
    cfg_->ChangeLanguage(1);
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(c.node)->GetText(), c.hant) << c.node;
        EXPECT_EQ(TextOf(c.node)->FontName(), "HantFont") << c.node;
    }
    cfg_->ChangeLanguage(0);
    for (const Case& c : cases) EXPECT_EQ(TextOf(c.node)->GetText(), c.hans) << c.node;
}

TEST_F(LocalizationComponentsTest, MissingAndEmptyIdsShowTheirDefaultsAndNameTheObject) {
    StepFrames(1);
    // An id without a text shows the id itself, in the current language's font, so the gap is
    // visible on screen. An empty id shows an empty text.
    EXPECT_EQ(TextOf("Missing")->GetText(), "no_such");
    EXPECT_EQ(TextOf("Missing")->FontName(), "HansFont");
    EXPECT_TRUE(log_.Contains("没有找到此文本ID,ID:no_such,语言名称:简体中文,请检查！"));
    EXPECT_TRUE(log_.Contains("位置：Setting/Missing"));
    // The template gave this text the word "authored", which is overwritten and not kept as a
    // fallback.
    EXPECT_EQ(TextOf("Blank")->GetText(), "");
    EXPECT_TRUE(log_.Contains("ID为空 预制体路径为:Setting/Blank"));

    // Clearing the log makes sure that the messages below come from the switch and not from the
    // first frame. Each refill reports the same problem again.
    log_.Clear();
    cfg_->ChangeLanguage(1);
    EXPECT_EQ(TextOf("Missing")->GetText(), "no_such");
    EXPECT_TRUE(log_.Contains("没有找到此文本ID,ID:no_such,语言名称:繁體中文,请检查！"));
    EXPECT_EQ(log_.Count("ID为空 预制体路径为:Setting/Blank"), 1u);
}

TEST_F(LocalizationComponentsTest, ImagesSwapPerLanguageAndKeepTheirPictureWhenOneIsMissing) {
    StepFrames(1);
    EXPECT_EQ(ImageOf("Flag")->GetSprite(), hans_);
    EXPECT_EQ(ImageOf("HansOnly")->GetSprite(), hans_);
    EXPECT_FALSE(log_.Contains("没有找到此语言对应的图片"));

    cfg_->ChangeLanguage(1);
    EXPECT_EQ(ImageOf("Flag")->GetSprite(), hant_);
    // This image has one picture, at position 0, and language 1 finds none. The old sprite is kept
    // instead of being set to null, and the message names the language and the object.
    EXPECT_EQ(ImageOf("HansOnly")->GetSprite(), hans_) << "the picture stays";
    EXPECT_TRUE(log_.Contains("没有找到此语言对应的图片，语言ID:1,物体路径：Setting/HansOnly"));

    cfg_->ChangeLanguage(0);
    EXPECT_EQ(ImageOf("Flag")->GetSprite(), hans_);
}

TEST_F(LocalizationComponentsTest, AnObserverDestroyedBeforeASwitchIsUnregisteredAndNotCalled) {
    StepFrames(1);
    // Two ways of destroying are covered: at once, and through the queued call, which the frame
    // stepped below completes.
    engine::Engine::Get().DestroyImmediate(Child("Title"));
    engine::Destroy(Child("Flag"));
    StepFrames(1);
    // Six observers less the two destroyed ones. The loop then checks that each handle left still
    // points to a live object.
    EXPECT_EQ(LocalizationController::observerList.size(), 4u);
    for (const auto& handle : LocalizationController::observerList) EXPECT_TRUE(handle);

    cfg_->ChangeLanguage(1);
    EXPECT_EQ(TextOf("PathKeyed")->GetText(), "設定") << "the others still follow";
    EXPECT_FALSE(log_.Contains("移除失败请检查！")) << "destruction removes quietly";

    // A whole panel destroyed after its scene's list was emptied: nothing to
    // remove, nothing logged.
    LocalizationController::ClearAllLObserver();
    engine::Engine::Get().DestroyImmediate(panel_);
    // With the list empty, the switch has no observer to call and must not reach into the
    // destroyed panel.
    cfg_->ChangeLanguage(0);
    EXPECT_FALSE(log_.Contains("移除失败请检查！"));
}

// Counts its calls into a shared journal, so order is visible.
class JournalObserver : public LocalizationCompnentObserver {
public:
    // Decides whether AddObserver calls Notify at once or leaves the first call to a later
    // notification.
    bool isAutoInit() const override { return autoInit; }
    void Notify() override { journal->push_back(Name()); }
    bool autoInit = false;
    // Belongs to the test, not to the observer. It must be set before the observer is added,
    // because an auto-init observer writes to it during that call.
    std::vector<std::string>* journal = nullptr;
};

TEST_F(LocalizationComponentsTest, TheControllerNotifiesInOrderAndLogsABadRemoval) {
    std::vector<std::string> journal;
    auto make = [&](const char* name, bool autoInit) {
        auto* o = engine::Node::Create(name)->AddComponent<JournalObserver>();
        o->autoInit = autoInit;
        o->journal = &journal;
        return o;
    };
    // Starting from an empty list, only the three observers made here are notified.
    LocalizationController::ClearAllLObserver();
    JournalObserver* a = make("a", false);
    JournalObserver* b = make("b", true);
    JournalObserver* c = make("c", false);
    LocalizationController::AddObserver(a);
    LocalizationController::AddObserver(b);
    LocalizationController::AddObserver(c);
    EXPECT_EQ(journal, std::vector<std::string>{"b"})
        << "only an auto-init observer fills in at once";

    journal.clear();
    LocalizationController::Notificate();
    // Observers are called in the order they were added, and b is called again although it already
    // filled in when it was added.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));

    LocalizationController::RemoveObserver(b);
    EXPECT_FALSE(log_.Contains("移除失败请检查！"));
    // The first removal succeeded without a message. This one finds b gone and logs that once,
    // leaving the others registered in their order.
    LocalizationController::RemoveObserver(b);
    EXPECT_EQ(log_.Count("移除失败请检查！"), 1u);

    journal.clear();
    LocalizationController::Notificate();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));

    journal.clear();
    LocalizationController::ClearAllLObserver();
    // Notifying an empty list is allowed and calls nobody.
    LocalizationController::Notificate();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
