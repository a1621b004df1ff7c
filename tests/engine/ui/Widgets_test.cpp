/*
 * Exercises the widgets through their public calls and through simulated taps, drags and typing,
 * on one overlay canvas per test. Input travels from the scripted finger or keys through a stepped
 * frame to the widget, which updates its value and raises its event; the tests record those events
 * to check order and count. Text fitting, size fitting and layout are checked against sums written
 * out from a font size of 20 and fixed rects. Size fitting waits for a frame, while the layout
 * groups can also be laid out at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class WidgetsTest : public uitest::UiTest {
protected:
    // A new canvas for each test, so taps can't land on widgets left from another one.
    void SetUp() override { canvas_ = Overlay("Canvas"); }
    Node* Root() { return canvas_->GetNode(); }
    Canvas* canvas_ = nullptr;
};

TEST_F(WidgetsTest, TextKeepsColourTagsAndGivesThePlainVisibleText) {
    struct Case {
        const char* rich;
        const char* plain;
    };
    // A '<' counts as a tag opening only if a tag really follows: in the last case the first '<'
    // stays as text while the colour tag behind it goes.
    const Case cases[] = {
        {"<color=#8C1111>3</color>/5", "3/5"},
        {"a<b>b</b>\n<size=30>c</size>", "ab\nc"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},                        // not tags
        {"<color=#FFFFFF unclosed\n>", "<color=#FFFFFF unclosed\n>"},  // no '>' on its line
        {"<<color=#000000>x</color>", "<x"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::StripTags(c.rich), c.plain) << c.rich;

    auto* t = Node::Create("t", Root())->AddComponent<Text>();
    t->SetText("<color=#8C1111>3</color>/5");
    EXPECT_EQ(t->GetText(), "<color=#8C1111>3</color>/5");
    // With rich text off the tags are ordinary characters, so the plain text is the text as set,
    // tags included.
    t->SetRichText(false);
    EXPECT_EQ(t->PlainText(), t->GetText());
    t->SetOutlineColor({1, 0, 0, 1});
    EXPECT_TRUE(t->HasOutline());
}

// Text from outside shown as plain text: no tag is left, not even one that
// removing the others puts together, and a deep nest costs one pass.
TEST(RichTextPlain, NoTagIsLeftNotEvenAReassembledOne) {
    struct Case {
        const char* rich;
        const char* plain;
    };
    // In the second case removing the inner <size=99> joins the outer '<' to "size=99>", which
    // forms a new tag and must go too. In the fourth the leftover '<' meets only "x", so it stays.
    const Case cases[] = {
        {"<color=#FF0000>更新</color><b>内容</b>", "更新内容"},
        {"<<size=99>size=99>无效", "无效"},
        {"<<b>b>x", "x"},
        {"<<color=#000000>x</color>", "<x"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<b\n>x", "<b\n>x"},  // a tag ends on its own line
        {"<3>", "<3>"},
    };
    for (const Case& c : cases) {
        const std::string plain = RichText::PlainText(c.rich);
        EXPECT_EQ(plain, c.plain) << c.rich;
        // Stripping the result once more must change nothing, which shows no tag is left in it.
        EXPECT_EQ(Text::StripTags(plain), plain) << c.rich;
    }
    // Stripping this again and again would take a pass per level.
    const size_t depth = 300000;
    // Builds 300000 '<' followed by as many "b>". Removing the innermost <b> brings the next pair
    // together, and so on outwards.
    std::string nested = std::string(depth, '<');
    for (size_t i = 0; i < depth; ++i) nested += "b>";
    EXPECT_EQ(RichText::PlainText(nested + "x"), "x");
}

TEST_F(WidgetsTest, ATextIsCutToWhatItsRectHolds) {
    auto* t = Node::Create("t", Root())->AddComponent<Text>();
    t->SetFontSize(20);  // a CJK character and "…" 20 wide, a line 24 high
    // Room for 100 / 20 = 5 full-width characters per line and two lines, 2 * 24 = 48 of 50.
    t->GetUiRect()->SetSize({100, 50});
    struct Case {
        bool wraps;
        std::string text;
        std::string shown;
    };
    // Eleven characters are one too many for ten places, so the tenth gives way to "…". Tags take
    // no room and are kept. Without wrapping, one line holds four characters plus "…", yet written
    // line breaks still count.
    const std::vector<Case> cases = {
        {true, "一二三四五六七八九十", "一二三四五六七八九十"},  // two full lines fit
        {true, "一二三四五六七八九十甲", "一二三四五六七八九…"},
        {true, "a\nb\nc", "a\nb…"},
        {true, "一二三四五六七八九abcd", "一二三四五六七八九…"},
        {true, "<color=#FF0000>一二三四五</color>六七八九十",
         "<color=#FF0000>一二三四五</color>六七八九十"},
        {false, "一二三四五六", "一二三四…"},
        {false, "ab\ncd", "ab\ncd"},
    };
    for (const Case& c : cases) {
        t->SetWraps(c.wraps);
        EXPECT_EQ(t->FitToRect(c.text), c.shown) << c.text;
    }
    t->SetWraps(true);
    // Over a megabyte of mixed text, to show that the cut depends on the rect and not on the
    // input's length.
    std::string huge;
    while (huge.size() < (size_t{1} << 20)) huge += "很长的更新说明 long text ";
    t->SetText(t->FitToRect(huge));
    // Bytes, not characters: a CJK character takes three in UTF-8, so ten of them are 30.
    EXPECT_LT(t->GetText().size(), 100u);
    EXPECT_LE(t->LineCount(), 2);
    // The last "…" must sit at the very end; its byte length is subtracted because it is more than
    // one char long.
    EXPECT_EQ(t->GetText().rfind("…"), t->GetText().size() - std::string("…").size());
}

TEST_F(WidgetsTest, TextRectIsSizedToItsContentByTheNextFrame) {
    auto* t = Node::Create("t", Root())->AddComponent<Text>();
    t->SetFontSize(20);
    auto* fit = t->GetNode()->AddComponent<SizeFitter>();
    fit->SetFit(true, true);
    t->SetText("ab\n<color=#FF0000>中文字</color>");
    // Two lines; the second, three full-width characters, is the wider.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 60);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 2 * 24);
    // Setting the text does not resize the rect; the fitter acts in the frame stepped below.
    EXPECT_EQ(t->GetUiRect()->Size(), (Vec2{100, 100}));  // not yet
    StepFrames(1);
    EXPECT_EQ(t->GetUiRect()->Size(), (Vec2{60, 48}));

    // Without fitting the width, a long line wraps at the rect's width.
    fit->SetFit(false, true);
    // Two characters of 20 fit in 40, so four need two lines and the fitted height is 2 * 24 = 48.
    t->GetUiRect()->SetSize(UiRect::Axis::Horizontal, 40);
    t->SetText("中文字中");
    StepFrames(1);
    EXPECT_EQ(t->LineCount(), 2);
    EXPECT_FLOAT_EQ(t->GetUiRect()->Size().y, 48);
}

TEST_F(WidgetsTest, ImageSpriteOverrideNativeSizeAndFill) {
    auto tex = std::make_shared<Texture>(Texture{"atlas", 512, 512});
    auto icon = std::make_shared<Sprite>("icon", tex, Rect{0, 0, 64, 32});
    // 100 px at 50 px per unit are 2 units, and one unit is 100 in the UI, hence 200. The icon,
    // with no such argument, comes out at its pixel size.
    auto big = std::make_shared<Sprite>("big", tex, Rect{0, 0, 100, 100}, 50);
    auto* img = Node::Create("img", Root())->AddComponent<Image>();
    img->SetSprite(icon);
    img->SetNativeSize();
    EXPECT_EQ(img->GetUiRect()->Size(), (Vec2{64, 32}));
    // The override hides the normal sprite without replacing it; clearing it with nullptr below
    // brings the icon back.
    img->SetOverrideSprite(big);
    EXPECT_EQ(img->ActiveSprite(), big);
    img->SetNativeSize();  // 50 px per unit: twice as big in UI units
    EXPECT_EQ(img->GetUiRect()->Size(), (Vec2{200, 200}));
    img->SetOverrideSprite(nullptr);
    EXPECT_EQ(img->ActiveSprite(), icon);

    img->SetType(Image::Type::Filled);
    // Fill is held within 0 to 1: 1.5 is stored as 1 and -1 as 0.
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->FillAmount(), 1);
    img->SetFillAmount(-1);
    EXPECT_EQ(img->FillAmount(), 0);
    EXPECT_TRUE(img->HasDefaultMaterial());
    img->SetMaterialName("UI/Grey");
    EXPECT_EQ(img->MaterialName(), "UI/Grey");
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = Root()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Offsets of -200, 0 and 200 put the toggles at x 160, 360 and 560 on screen, the points
        // tapped below.
        Node* n = MakeImage("t" + std::to_string(i), Root(), {-200.0f + 200 * i, 0}, {100, 100})
                      ->GetNode();
        auto* t = n->AddComponent<Toggle>();
        auto* check = MakeImage("check", n, {}, {50, 50});
        // The check mark lies over the toggle's centre, so it must not take the tap itself.
        check->SetRaycastTarget(false);
        t->SetCheckGraphic(check);
        // Logs the toggle's index with + or -, so that the order of events across toggles can be
        // compared.
        t->ValueChanged().Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Tap({160, 640});
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({360, 640});  // ungrouped: independent
    EXPECT_TRUE(toggles[0]->IsOn() && toggles[1]->IsOn());
    EXPECT_TRUE(toggles[1]->CheckGraphic()->Enabled());
    Tap({360, 640});
    EXPECT_FALSE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[1]->CheckGraphic()->Enabled());

    // Toggle 0 is the one still on at this point, so the group starts out with exactly one.
    for (Toggle* t : toggles) t->SetGroup(group);
    EXPECT_EQ(group->ActiveToggle(), toggles[0]);
    changes.clear();
    Tap({560, 640});
    // The old toggle reports off before the new one reports on, so listeners don't see two on at
    // once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    Tap({560, 640});  // the one on cannot be switched off
    EXPECT_TRUE(toggles[2]->IsOn());
    group->SetAllowSwitchOff(true);
    Tap({560, 640});
    // Once switching off is allowed, the group may end up with none on, reported as nullptr.
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(WidgetsTest, SliderClampsRoundsMovesItsFillAndFollowsTheFinger) {
    Node* n = MakeImage("slider", Root(), {}, {400, 40})->GetNode();
    auto* s = n->AddComponent<Slider>();
    auto* fill = Node::Create("fill", n)->AddComponent<UiRect>();
    s->SetFillRect(fill);
    std::vector<float> values;
    s->ValueChanged().Add([&](float v) { values.push_back(v); });
    s->SetRange(0, 10);
    // Out of range, so it is clamped to 10, and the listener gets 10 rather than 12.
    s->SetValue(12);
    EXPECT_EQ(s->Value(), 10);
    s->SetWholeNumbers(true);
    s->SetValue(2.6f);
    EXPECT_EQ(s->Value(), 3);
    // 3 of 10 is 0.3: the slider shows its value by moving the fill's right anchor.
    EXPECT_EQ(fill->AnchorMax(), (Vec2{0.3f, 1}));
    s->SetValueWithoutNotify(5);
    // The silent change to 5 is missing here, and so is any event from the calls that set up the
    // range.
    EXPECT_EQ(values, (std::vector<float>{10, 3}));

    // Pressing at three quarters of the bar, then dragging to its start.
    Drag({360 + 100, 640}, {100, 640}, 4);
    EXPECT_EQ(s->Value(), 0);
    EXPECT_EQ(values, (std::vector<float>{10, 3, 8, 5, 3, 1, 0}));
}

TEST_F(WidgetsTest, TextFieldTypesWithinItsLimitAndEndsTheEdit) {
    Node* n = MakeImage("field", Root(), {0, 200}, {300, 60})->GetNode();
    auto* field = n->AddComponent<TextField>();
    auto* shown = Node::Create("text", n)->AddComponent<Text>();
    field->SetTextComponent(shown);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field->ValueChanged().Add([&](const std::string& s) { changes.push_back(s); });
    field->EditEnded().Add([&](const std::string& s) { ends.push_back(s); });

    // Typed text is dropped when no field has focus and is not kept for the field focused next.
    In().Type("ignored");  // not focused yet
    StepFrames(1);
    EXPECT_EQ(field->GetText(), "");
    Tap({360, 840});
    EXPECT_TRUE(field->IsFocused());
    In().Type("ab中de");
    StepFrames(1);
    // The limit counts characters, not bytes: "中" takes three bytes but one of the four places,
    // and the fifth character is cut.
    EXPECT_EQ(field->GetText(), "ab中d");
    EXPECT_EQ(shown->GetText(), "ab中d");
    // Down and up are queued together, and the two frames give both time to be handled; one
    // character is removed.
    In().KeyDown(Key::Backspace);
    In().KeyUp(Key::Backspace);
    StepFrames(2);
    EXPECT_EQ(field->GetText(), "ab中");
    In().KeyDown(Key::Return);
    In().KeyUp(Key::Return);
    StepFrames(2);
    EXPECT_FALSE(field->IsFocused());
    // The five typed characters make a single change event. Return ends the edit without another
    // one.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab中d", "ab中"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"ab中"}));

    // Pressing elsewhere ends the edit too.
    Tap({360, 840});
    Tap({20, 20});
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WidgetsTest, LayoutGroupsPlaceActiveChildrenWithSpacingPaddingAndAlignment) {
    auto* row = MakeImage("row", Root(), {}, {500, 100})->GetNode()->AddComponent<RowLayout>();
    row->SetSpacing(10);
    // The first number is the left padding and the third the top, as the sums below show.
    row->SetPadding({20, 0, 5, 0});
    std::vector<UiRect*> kids;
    for (float w : {100.0f, 50.0f, 80.0f}) {
        auto* r = Node::Create("c", row->GetNode())->AddComponent<UiRect>();
        r->SetSizeDelta({w, 40});
        kids.push_back(r);
    }
    // An inactive child takes neither width nor spacing, so the third one follows the first
    // directly.
    kids[1]->GetNode()->SetActive(false);
    StepFrames(1);
    // Left edges at 20 and 20 + 100 + 10; rows hang from the top padding.
    auto left = [](UiRect* r) { return r->GetNode()->LocalPosition().x - r->Size().x / 2; };
    EXPECT_FLOAT_EQ(left(kids[0]), -250 + 20);
    EXPECT_FLOAT_EQ(left(kids[2]), -250 + 130);
    EXPECT_FLOAT_EQ(kids[0]->GetNode()->LocalPosition().y, 50 - 5 - 20);
    // Padding, both active widths and one gap give 210; the height is 40 plus the top padding of
    // 5.
    EXPECT_EQ(row->PreferredSize(), (Vec2{20 + 100 + 10 + 80, 45}));

    row->SetChildAlignment(Align::MiddleCenter);
    row->LayoutNow();
    // Centring works within the padded area: 500 - 20 = 480 wide, content 100 + 10 + 80 = 190, so
    // 145 is left on each side.
    EXPECT_FLOAT_EQ(left(kids[0]), -250 + 20 + (480 - 190) / 2.0f);
    EXPECT_FLOAT_EQ(kids[0]->GetNode()->LocalPosition().y, 50 - 5 - (95 - 40) / 2.0f - 20);

    auto* col = MakeImage("col", Root(), {}, {100, 300})->GetNode()->AddComponent<ColumnLayout>();
    col->SetSpacing(4);
    auto* a = Node::Create("a", col->GetNode())->AddComponent<UiRect>();
    auto* b = Node::Create("b", col->GetNode())->AddComponent<UiRect>();
    a->SetSizeDelta({100, 30});
    b->SetSizeDelta({100, 30});
    col->LayoutNow();
    // From the top edge at 150 down past "a" (30) and the gap (4), then half of "b" (15): 101.
    EXPECT_FLOAT_EQ(b->GetNode()->LocalPosition().y, 150 - 30 - 4 - 15);
}

TEST_F(WidgetsTest, GridLaysOutInstantiatedCellsRowByRow) {
    auto* grid = MakeImage("grid", Root(), {}, {560, 800})->GetNode()->AddComponent<GridLayout>();
    grid->SetCellSize({100, 120});
    grid->SetSpacing({15, 10});
    std::vector<UiRect*> cells;
    for (int i = 0; i < 25; ++i)
        cells.push_back(
            Node::Create("cell" + std::to_string(i), grid->GetNode())->AddComponent<UiRect>());
    StepFrames(1);
    EXPECT_EQ(grid->Columns(25), 5);  // 5 * 100 + 4 * 15 = 560
    // Corner 1 is the top-left. Subtracting the grid's own top-left, (80, 1040), gives offsets
    // that run right and down from (0, 0).
    auto topLeft = [](UiRect* r) { return r->WorldCorners()[1].XY() - Vec2{360 - 280, 640 + 400}; };
    EXPECT_EQ(topLeft(cells[0]), (Vec2{0, 0}));
    // Index 6 with five columns is row 1, column 1: one step of 100 + 15 right and one of 120 + 10
    // down.
    EXPECT_EQ(topLeft(cells[6]), (Vec2{115, -130}));
    // Row 4, column 4: 4 * 115 = 460 and 4 * 130 = 520.
    EXPECT_EQ(topLeft(cells[24]), (Vec2{460, -520}));
    // The cells were never given a size; the grid sets it.
    EXPECT_EQ(cells[24]->Size(), (Vec2{100, 120}));

    // A fixed count overrides what fits: seven columns need 790 although the grid is 560 wide, and
    // 35 cells then fill five rows.
    grid->SetConstraint(GridLayout::Constraint::FixedColumns, 7);
    for (int i = 25; i < 35; ++i) Node::Create("cell", grid->GetNode())->AddComponent<UiRect>();
    // Asked without stepping a frame, so the ten new cells must be counted at once.
    EXPECT_EQ(grid->PreferredSize(), (Vec2{7 * 100 + 6 * 15, 5 * 120 + 4 * 10}));
}

}  // namespace
