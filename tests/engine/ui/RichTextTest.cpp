#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextGenerator.h"

namespace {

using engine::Color;
using engine::TextRun;

constexpr Color BASE{0.2f, 0.2f, 0.2f, 1};
constexpr Color RED{1, 0, 0, 1};

TextRun Run(std::string text, Color color = BASE, bool bold = false, float size = 1) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.bold = bold;
    r.sizeScale = size;
    return r;
}

struct ParseCase {
    const char* input;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    EXPECT_EQ(engine::ParseRichText(GetParam().input, BASE, 40), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", {Run("plain")}},
        ParseCase{"a <b>bold</b> word", {Run("a "), Run("bold", BASE, true), Run(" word")}},
        ParseCase{"<color=red>R</color>", {Run("R", RED)}},
        ParseCase{"<color=#00ff0080>g</color>", {Run("g", Color{0, 1, 0, 128.0f / 255.0f})}},
        ParseCase{"<COLOR=Red>x</color>", {Run("x", RED)}},
        // nesting, and closing the outer tag closes what is inside it
        ParseCase{"<color=red><b>rb</b>r</color>n", {Run("rb", RED, true), Run("r", RED), Run("n")}},
        ParseCase{"<b><color=red>x</b>y", {Run("x", RED, true), Run("y")}},
        // unclosed tags run to the end
        ParseCase{"<b>to the end", {Run("to the end", BASE, true)}},
        ParseCase{"<size=80>big</size>", {Run("big", BASE, false, 2)}},
        // what is not a tag we know stays as typed
        ParseCase{"1 < 2 and 3 > 2", {Run("1 < 2 and 3 > 2")}},
        ParseCase{"<color=nonsense>x</color>", {Run("<color=nonsense>x</color>")}},
        ParseCase{"<color=#12345>x", {Run("<color=#12345>x")}},
        ParseCase{"stray </b> close", {Run("stray </b> close")}},
        ParseCase{"<u>x</u>", {Run("<u>x</u>")}},
        ParseCase{"<b", {Run("<b")}}));

TEST(RichText, StripKeepsOnlyWhatIsShown) {
    EXPECT_EQ(engine::StripRichText("<color=#ff0000>==> </color><b>level</b> 3 <x>"), "==> level 3 <x>");
}

// Layout in pixels with the system's DejaVu Sans.
TEST(TextLayout, WrapsAtWordsBreaksLongWordsAndHonoursNewlines) {
    engine::TextSettings s;
    s.pixelSize = 20;
    s.wrap = false;
    const engine::Vector2 one = engine::MeasureText("word", s);
    ASSERT_GT(one.x, 0) << "DejaVu Sans must be installed";
    const float line = one.y;
    EXPECT_FLOAT_EQ(engine::MeasureText("word word word", s).y, line);
    EXPECT_FLOAT_EQ(engine::MeasureText("a\nb\n\nc", s).y, 4 * line);

    s.wrap = true;
    s.wrapWidth = static_cast<int>(one.x * 2.5f);
    // Two words fit on a line with their space, a third does not.
    EXPECT_FLOAT_EQ(engine::MeasureText("word word word", s).y, 2 * line);
    EXPECT_LE(engine::MeasureText("word word word", s).x, static_cast<float>(s.wrapWidth));
    // One word wider than the line is cut.
    EXPECT_FLOAT_EQ(engine::MeasureText("wordwordwordword", s).y, 2 * line);
    EXPECT_LE(engine::MeasureText("wordwordwordword", s).x, static_cast<float>(s.wrapWidth));

    // Truncation keeps the lines that fit.
    s.maxHeight = static_cast<int>(line * 1.5f);
    EXPECT_FLOAT_EQ(engine::MeasureText("a\nb\nc", s).y, line);

    // Tags take no room; bold is wider.
    s.wrap = false;
    s.maxHeight = 0;
    EXPECT_FLOAT_EQ(engine::MeasureText("<color=red>word</color>", s).x, one.x);
    EXPECT_GT(engine::MeasureText("<b>word</b>", s).x, one.x);
    s.richText = false;
    EXPECT_GT(engine::MeasureText("<color=red>word</color>", s).x, one.x);
}

}  // namespace
