/*
 * Turns text with inline tags into styled runs in a single pass from left to right. ParseRichText
 * holds the current style and a stack of open tags; ApplyTag either updates both or returns false,
 * and then the `<` is kept as ordinary text. Characters gather in a pending buffer that becomes a
 * run when a tag is accepted or the text ends. Stripping tags reuses the same parse, so the plain
 * text agrees with the runs.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// `rgba` holds red in the highest byte and alpha in the lowest: orange, 0xffa500ff, is red 255,
// green 165, blue 0, alpha 255.
struct NamedColor {
    std::string_view name;
    unsigned rgba;
};

// The colour names rich text understands.
constexpr std::array<NamedColor, 22> NAMED_COLORS{{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},   {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},  {"green", 0x008000ff},
    {"grey", 0x808080ff},      {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},    {"navy", 0x000080ff},    {"olive", 0x808000ff},     {"orange", 0xffa500ff},
    {"purple", 0x800080ff},    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},     {"yellow", 0xffff00ff},
}};

Color FromRgba(unsigned rgba) {
    return Color{static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
                 static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

enum class TagKind { Bold, Italic, Color, Size };

// One entry of the stack of open tags, innermost last. Restoring `style` undoes this tag and
// whatever was opened after it.
struct OpenTag {
    TagKind kind;
    TextRun style;  // the style before this tag opened
};

// Applies the tag at text[0] = '<' … '>' to `style`; false when it is not one we understand.
bool ApplyTag(std::string_view tag, TextRun& style, std::vector<OpenTag>& open, float baseSize) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    const auto eq = tag.find('=');
    // Without a `=`, `eq` is npos and the whole tag is the name. Nothing is trimmed, so `<B>`
    // matches but `<b >` does not.
    const std::string name = Lower(tag.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(eq + 1));
    TagKind kind;
    if (name == "b") kind = TagKind::Bold;
    else if (name == "i") kind = TagKind::Italic;
    else if (name == "color") kind = TagKind::Color;
    else if (name == "size") kind = TagKind::Size;
    else return false;

    if (closing) {
        if (eq != std::string_view::npos) return false;
        // Close the innermost open tag of this kind, and everything opened inside it.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind != kind) continue;
            style = it->style;
            // `std::next(it).base()` is the forward iterator to the matched entry itself. In
            // `<b><i>x</b>` both entries go, so a later `</i>` finds nothing to close and stays as
            // text.
            open.erase(std::next(it).base(), open.end());
            return true;
        }
        return false;
    }
    // Changes go to a copy; `style` and `open` are touched only after the value has passed its
    // checks.
    TextRun next = style;
    switch (kind) {
        case TagKind::Bold:
            if (eq != std::string_view::npos) return false;
            next.bold = true;
            break;
        case TagKind::Italic:
            if (eq != std::string_view::npos) return false;
            next.italic = true;
            break;
        case TagKind::Color: {
            auto color = ParseRichTextColor(value);
            if (!color) return false;
            next.color = *color;
            break;
        }
        case TagKind::Size: {
            float size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The number must fill the whole value, so `20px` is refused. A size of 30 on a base
            // of 20 gives a scale of 1.5.
            if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || baseSize <= 0) return false;
            next.sizeScale = size / baseSize;
            break;
        }
    }
    open.push_back(OpenTag{kind, style});
    style = next;
    return true;
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned rgba = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
        // from_chars stops at the first character that is not a hex digit, so `#12345g` is caught
        // by the end check.
        if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits carry no alpha, so they move up one byte and become opaque: ff8000 turns into
        // ff8000ff.
        if (hex.size() == 6) rgba = (rgba << 8) | 0xff;
        return FromRgba(rgba);
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : NAMED_COLORS) {
        if (named.name == name) return FromRgba(named.rgba);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize) {
    std::vector<TextRun> runs;
    TextRun style;
    style.color = baseColor;
    std::vector<OpenTag> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Equal neighbouring styles share a run: `a<b></b>b` gives the single run `ab`, as the
        // empty bold stretch adds none.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
                last.sizeScale == style.sizeScale) {
                last.text += pending;
                pending.clear();
                return;
            }
        }
        TextRun run = style;
        run.text = std::move(pending);
        runs.push_back(std::move(run));
        // A moved-from string has unspecified contents, so it is emptied before more text is
        // added.
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                TextRun before = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), style, open, baseSize)) {
                    // Flush what was written in the old style.
                    TextRun now = style;
                    // ApplyTag has already replaced `style`, which flush reads by reference, so
                    // the old style is put back for that call.
                    style = before;
                    flush();
                    style = now;
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag only its `<` is copied and the scan resumes at the next character,
        // so in `<<b>` the second `<` still opens a bold tag.
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // Only the text is read, so the colour is irrelevant; the default base size is positive, which
    // ApplyTag needs to accept size tags.
    for (const TextRun& run : ParseRichText(text, Color::White())) plain += run.text;
    return plain;
}

}  // namespace engine
