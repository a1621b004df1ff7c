#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

// A string drawn in its rect. Rich-text tags such as <color=#RRGGBB>..
// </color> stay in the string and colour what they enclose; "\n" breaks a
// line. The preferred size is an estimate from the font size (headless runs
// have no font): a full-width character (CJK) is one font size wide, any
// other 0.55 of it, and a line is 1.2 font sizes high times the spacing.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Text>& f);
    void OnAfterDeserialize() { SetFontSize(fontSize_); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The visible characters: the string without its tags (when rich text is on).
    std::string PlainText() const;
    // A tag is a '<' followed by a letter, '/' or '#' and closed by a '>' on
    // the same line with no other '<' between; any other '<' is visible.
    static std::string StripTags(std::string_view rich);

    const std::string& FontName() const { return font_; }
    void SetFontName(std::string name) { font_ = std::move(name); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    Align Alignment() const { return align_; }
    void SetAlignment(Align a) { align_ = a; }
    bool RichText() const { return rich_; }
    void SetRichText(bool on) { rich_ = on; }
    // On: lines longer than the rect's width wrap onto the next line.
    bool Wraps() const { return wraps_; }
    void SetWraps(bool on) { wraps_ = on; }

    bool HasOutline() const { return outline_; }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutline(bool on) { outline_ = on; }
    void SetOutlineColor(Color c) {
        outlineColor_ = c;
        outline_ = true;
    }

    // Width of the widest line unwrapped; height of all lines as wrapped at
    // the rect's current width.
    Vec2 PreferredSize() const override;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }
    int LineCount() const;
    // The start of `text` that the rect holds, laid out as above (wrapped at
    // the rect's width when it wraps, else broken only at "\n"): it ends at
    // the first character that would fall below the last whole line or,
    // unwrapped, past the right edge, and a cut text ends in "…". Reads no
    // further than the cut, so a text of any length costs what the box shows.
    std::string FitToRect(std::string_view text) const;

private:
    // Calls `line(width)` for each laid-out line.
    template <class F>
    void ForEachLine(float wrapWidth, F&& line) const;
    float Advance(char32_t cp) const;

    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    Align align_ = Align::UpperLeft;
    bool rich_ = true;
    bool wraps_ = true;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
};

}  // namespace engine
