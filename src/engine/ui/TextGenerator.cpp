/*
 * Lays text out in lines and paints it into a texture, or only measures it. RunsOf turns the text
 * into styled runs, LayOut cuts these into words, spaces and breaks for LineBuilder, and the
 * resulting lines carry pieces with their font and position. RasteriseText may lay out again at a
 * smaller type scale for the picture budget, then composites the pieces onto one surface. Pieces
 * point into the vector of runs, which therefore has to outlive the layout; MeasureText and
 * RasteriseText hold it in a local.
 */
#include "engine/ui/TextGenerator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureBudget.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SvgDocument.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {

struct Piece {
    std::string text;
    const TextRun* style;
    TTF_Font* font;
    int width = 0;
    int x = 0;
};

// The ascent and height are the largest among the fonts used, so the tallest ones set the line's
// baseline and the step to the next line.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Continuation bytes have the form 10xxxxxx and are skipped, so a cut can't fall inside a
// character: a two-byte é moves i on by 2. The index passed in has to be below the size.
std::size_t Utf8Next(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Holds a word back until its end is known, along with the spaces before it, because only the full
// width tells whether both stay on this line. There is at least one line from the constructor
// until Finish moves them out, so Current needs no check; the builder is spent after that.
class LineBuilder {
public:
    LineBuilder(const TextSettings& settings, float baseSize) : _settings(settings), _baseSize(baseSize) {
        _lines.emplace_back();
    }

    TTF_Font* FontFor(const TextRun& run) const {
        const bool bold = run.bold || _settings.fontStyle == FontStyle::Bold || _settings.fontStyle == FontStyle::BoldAndItalic;
        const bool italic =
            run.italic || _settings.fontStyle == FontStyle::Italic || _settings.fontStyle == FontStyle::BoldAndItalic;
        const int size = std::max(1, static_cast<int>(std::lround(_baseSize * run.sizeScale)));
        return FontLibrary::Get(bold, italic, size);
    }

    // Words arrive as fragments (a word may change style midway); spaces and breaks between.
    void AddFragment(const std::string& text, const TextRun& run) {
        TTF_Font* font = FontFor(run);
        if (font == nullptr) return;
        // The word stays open, so one whose style changes midway arrives in two fragments and
        // still wraps as a whole.
        _word.push_back(Piece{text, &run, font, TextWidth(font, text)});
    }
    void AddSpace(const std::string& spaces, const TextRun& run) {
        // Closes the word first, which uses up the spaces before it; the new ones wait for the
        // next word.
        EndWord();
        TTF_Font* font = FontFor(run);
        if (font == nullptr) return;
        _spaces.push_back(Piece{spaces, &run, font, TextWidth(font, spaces)});
    }
    void Break(const TextRun& run) {
        EndWord();
        // Spaces before a break are dropped unplaced, so they can't widen the line. Noting the
        // run's font gives a blank line the height of the text it belongs to.
        _spaces.clear();
        NoteFont(Current(), FontFor(run));
        _lines.emplace_back();
    }
    std::vector<Line> Finish() {
        EndWord();
        for (Line& line : _lines) {
            if (line.height == 0) {
                // An empty line still takes the height of the label's own font.
                TextRun plain;
                NoteFont(line, FontFor(plain));
            }
        }
        return std::move(_lines);
    }

private:
    Line& Current() { return _lines.back(); }

    static void NoteFont(Line& line, TTF_Font* font) {
        if (font == nullptr) return;
        line.ascent = std::max(line.ascent, TTF_FontAscent(font));
        line.height = std::max(line.height, TTF_FontLineSkip(font));
    }

    bool Wraps() const { return _settings.wrap && _settings.wrapWidth > 0; }

    void Place(Line& line, Piece piece) {
        piece.x = line.width;
        line.width += piece.width;
        NoteFont(line, piece.font);
        line.pieces.push_back(std::move(piece));
    }

    void EndWord() {
        if (_word.empty()) return;
        int wordWidth = 0;
        for (const Piece& p : _word) wordWidth += p.width;
        int spaceWidth = 0;
        for (const Piece& p : _spaces) spaceWidth += p.width;
        const bool lineEmpty = Current().pieces.empty();
        // With a wrap width of 100, a line at 60 and a space of 10, a word of 30 stays (100) and
        // one of 31 moves on, dropping the space. An empty line is exempt, or an overlong word
        // would leave a blank line above it.
        if (Wraps() && !lineEmpty && Current().width + spaceWidth + wordWidth > _settings.wrapWidth) {
            _lines.emplace_back();
            _spaces.clear();
        } else {
            for (Piece& p : _spaces) Place(Current(), std::move(p));
        }
        _spaces.clear();
        if (Wraps() && wordWidth > _settings.wrapWidth) {
            SplitLongWord();
        } else {
            for (Piece& p : _word) Place(Current(), std::move(p));
        }
        _word.clear();
    }

    // A word wider than a whole line is cut between characters.
    void SplitLongWord() {
        for (Piece& piece : _word) {
            std::size_t start = 0;
            while (start < piece.text.size()) {
                std::size_t end = start;
                std::size_t fits = start;
                while (end < piece.text.size()) {
                    end = Utf8Next(piece.text, end);
                    const int w = TextWidth(piece.font, piece.text.substr(start, end - start));
                    // The first character on an empty line is accepted even when too wide; without
                    // that the loop would add lines forever. Each stretch is measured whole, since
                    // kerning can make it differ from the sum of its characters. With characters
                    // 30 wide and a limit of 100, abcdefg becomes abc, def and g.
                    if (Current().width + w > _settings.wrapWidth && !(Current().pieces.empty() && fits == start)) break;
                    fits = end;
                }
                // Nothing fits beside what the line already holds, so the same character is tried
                // again on a fresh line.
                if (fits == start) {
                    _lines.emplace_back();
                    continue;
                }
                std::string part = piece.text.substr(start, fits - start);
                const int w = TextWidth(piece.font, part);
                Place(Current(), Piece{std::move(part), piece.style, piece.font, w});
                start = fits;
                if (start < piece.text.size()) _lines.emplace_back();
            }
        }
    }

    const TextSettings& _settings;
    float _baseSize;
    std::vector<Line> _lines;
    std::vector<Piece> _word;
    std::vector<Piece> _spaces;
};

// `typeScale` sets every run's type that much smaller or larger than the settings say.
Layout LayOut(const std::vector<TextRun>& runs, const TextSettings& settings, double typeScale = 1) {
    LineBuilder builder(settings, static_cast<float>(settings.pixelSize * typeScale));
    for (const TextRun& run : runs) {
        std::size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                builder.Break(run);
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t') {
                std::size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
                builder.AddSpace(std::string(j - i, ' '), run);
                i = j;
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n') ++j;
                builder.AddFragment(s.substr(i, j - i), run);
                i = j;
            }
        }
    }
    Layout layout;
    layout.lines = builder.Finish();
    // Trailing spaces do not count towards alignment.
    for (Line& line : layout.lines) {
        // Spaces can end a line when an overlong word after them had its first character pushed to
        // the next line.
        while (!line.pieces.empty() && line.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
    }
    int y = 0;
    std::size_t kept = 0;
    for (Line& line : layout.lines) {
        line.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(line.height) * settings.lineSpacing)));
        // With a limit of 100 and lines of 40, the third would reach 120 and is dropped with all
        // after it. The first line stays even when it is too tall, so the label doesn't vanish.
        if (settings.maxHeight > 0 && kept > 0 && y + line.height > settings.maxHeight) break;
        y += line.height;
        layout.width = std::max(layout.width, line.width);
        ++kept;
    }
    layout.lines.resize(kept);
    layout.height = y;
    return layout;
}

std::vector<TextRun> RunsOf(const std::string& text, const TextSettings& settings) {
    Color base = settings.color;
    base.a = 1;
    // The size in units doesn't change with the pixel scale, so it is the base given to the
    // parser; pixelSize stands in when it isn't set.
    const float tagBase = settings.fontSizeUnits > 0 ? settings.fontSizeUnits : static_cast<float>(settings.pixelSize);
    if (settings.richText) return ParseRichText(text, base, tagBase);
    TextRun plain;
    plain.text = text;
    plain.color = base;
    return {plain};
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Source-over of a straight-alpha RGBA32 piece onto the straight-alpha RGBA32 target.
void Composite(SDL_Surface* target, SDL_Surface* piece, int x0, int y0) {
    for (int y = 0; y < piece->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= target->h) continue;
        const auto* src = static_cast<const Uint8*>(piece->pixels) + y * piece->pitch;
        auto* dst = static_cast<Uint8*>(target->pixels) + ty * target->pitch;
        for (int x = 0; x < piece->w; ++x) {
            const int tx = x0 + x;
            // Glyphs may reach past the picture, as a slanted letter's overhang can, and those
            // pixels are cut off.
            if (tx < 0 || tx >= target->w) continue;
            const Uint8* s = src + x * 4;
            Uint8* d = dst + tx * 4;
            const float sa = static_cast<float>(s[3]) / 255.0f;
            if (sa <= 0) continue;
            const float da = static_cast<float>(d[3]) / 255.0f;
            // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75. Colours are weighted by
            // alpha and divided by oa to stay straight; clear source pixels were skipped, so oa is
            // above 0. Blending rather than copying keeps a neighbour's pixels where pieces
            // overlap.
            const float oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) {
                const float sc = static_cast<float>(s[c]) / 255.0f;
                const float dc = static_cast<float>(d[c]) / 255.0f;
                d[c] = ToByte((sc * sa + dc * da * (1 - sa)) / oa);
            }
            d[3] = ToByte(oa);
        }
    }
}

}  // namespace

Vector2 MeasureText(const std::string& text, const TextSettings& settings) {
    const auto runs = RunsOf(text, settings);
    // Laid out at full size with no budget applied, so the result describes the text and not its
    // raster.
    const Layout layout = LayOut(runs, settings);
    return Vector2{static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

// `settings` with the wrapping width and height limit multiplied by `k`, for type set `k` times
// its size.
TextSettings Scaled(const TextSettings& settings, double k) {
    // The pixel size stays as it was: LayOut receives k as typeScale, and shrinking it here too
    // would apply k twice.
    TextSettings scaled = settings;
    // A 0 stays 0, meaning no limit, and a positive limit doesn't fall to 0: at k = 0.5, 300 gives
    // 150 and 1 gives 1.
    auto times = [k](int pixels) { return pixels > 0 ? std::max(1, static_cast<int>(std::floor(pixels * k))) : 0; };
    scaled.wrapWidth = times(settings.wrapWidth);
    scaled.maxHeight = times(settings.maxHeight);
    return scaled;
}

TextRaster RasteriseText(const std::string& text, const TextSettings& requested) {
    TextRaster raster;
    if (text.empty()) return raster;
    const auto runs = RunsOf(text, requested);
    // Type larger than the font budget, or a text whose picture would pass the raster budget,
    // is set smaller and drawn stretched to the size asked for.
    double k = 1;
    float largest = 0;
    for (const TextRun& run : runs) largest = std::max(largest, run.sizeScale);
    const double tallest = static_cast<double>(requested.pixelSize) * largest;
    // Judged by the largest run: 100 pixels with a run of scale 3 makes 300, so a limit of 150
    // would give k = 0.5. It applies to the whole text, which keeps the runs in proportion.
    if (tallest > PictureBudget::FONT_PIXELS) k = PictureBudget::FONT_PIXELS / tallest;
    TextSettings settings = k < 1 ? Scaled(requested, k) : requested;
    Layout layout = LayOut(runs, settings, k);
    int width = layout.width;
    int height = layout.height;
    SvgDocument::FitRaster(width, height);
    if (width < layout.width || height < layout.height) {
        // Laid out anew rather than scaled by arithmetic, since fonts are set at whole pixel sizes
        // and widths don't shrink exactly in proportion.
        k *= std::min(static_cast<double>(width) / layout.width, static_cast<double>(height) / layout.height);
        settings = Scaled(requested, k);
        layout = LayOut(runs, settings, k);
    }
    if (k < 1) {
        Log::Error("Text: " + std::to_string(text.size()) + " characters at " + std::to_string(static_cast<long long>(tallest)) +
                   " px pass the picture budget; drawn from a raster " + std::to_string(layout.width) + "x" +
                   std::to_string(layout.height) + " stretched");
    }
    raster.scale = static_cast<float>(k);
    // Set before the early returns below, so text made only of spaces still reports its lines
    // though it has no texture.
    raster.lineCount = static_cast<int>(layout.lines.size());
    if (layout.width <= 0 || layout.height <= 0) return raster;
    auto texture = Texture::Create(layout.width, layout.height);
    if (!texture) return raster;
    SDL_Surface* target = texture->Pixels();
    const int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
    int top = 0;
    for (const Line& line : layout.lines) {
        const int slack = layout.width - line.width;
        // In a picture 200 wide, a line of 120 has 80 to spare and starts at 0, 40 or 80. Vertical
        // alignment is left to Text::PlacedRect.
        const int offset = column == 0 ? 0 : column == 1 ? slack / 2 : slack;
        for (const Piece& piece : line.pieces) {
            // Spaces have nothing to paint; their width is already in the x of the pieces after
            // them.
            if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
            const Color& c = piece.style->color;
            SDL_Color fg{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), fg);
            if (glyphs == nullptr) continue;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (rgba == nullptr) continue;
            const int baseline = top + line.ascent;
            // Pieces of different sizes share a baseline: in a line of ascent 30, a piece of
            // ascent 20 starts 10 pixels lower.
            Composite(target, rgba, offset + piece.x, baseline - TTF_FontAscent(piece.font));
            SDL_FreeSurface(rgba);
        }
        top += line.height;
    }
    texture->MarkChanged();
    raster.texture = std::move(texture);
    raster.width = layout.width;
    raster.height = layout.height;
    return raster;
}

}  // namespace engine
