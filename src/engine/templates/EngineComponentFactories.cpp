/*
 * Builds engine components from the fields of a template. The Build functions add a component to
 * the node and fill it from typed field reads that carry a default and, for numbers, a permitted
 * range; a resource that cannot be loaded or a missing required choice goes to fields.Fail. Code
 * after a Fail goes on as if the value were good, so it counts on Fail not returning. The
 * functions are local to this unit and reach the outside through the registration at the end.
 */
#include "engine/templates/EngineComponentFactories.h"

#include <cctype>
#include <map>
#include <memory>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Works byte by byte and keeps the length, so an offset in the result is the same offset in the
// original. The cast is needed because tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rounds each channel to the nearest of 256 steps and drops alpha: (1, 0.5, 0) becomes "#ff8000".
// Channels are expected within 0 to 1, as only the low eight bits are written.
std::string HexOf(Color color) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex = "#";
    for (float channel : {color.r, color.g, color.b}) {
        const int value = static_cast<int>(channel * 255.0f + 0.5f);
        hex += DIGITS[(value >> 4) & 15];
        hex += DIGITS[value & 15];
    }
    return hex;
}

// The SVG with some of its colours replaced (case-insensitively). The same drawing in the same
// colours is shared, as plain sprites are.
std::shared_ptr<Sprite> RecoloredSprite(const std::string& path, const std::map<std::string, Color>& recolor) {
    auto file = Resources::Find(path, {".svg"});
    // Only SVG text can be recoloured. For another file type the null result makes BuildImage
    // refuse the sprite.
    if (!file || file->extension() != ".svg") return nullptr;
    std::string key = file->string();
    // The map is sorted, so the same replacements give the same key in whatever order the template
    // lists them. Lowering the source colours makes "#FF0000" and "#ff0000" share an entry as
    // well.
    for (const auto& [from, to] : recolor) key += "|" + Lower(from) + HexOf(to);
    // Weak pointers let a sprite go once its last user drops it; an expired entry is simply built
    // again.
    static std::map<std::string, std::weak_ptr<Sprite>> shared;
    if (auto existing = shared[key].lock()) return existing;
    auto svg = ReadFileText(*file);
    if (!svg) return nullptr;
    // The search runs on the lowered copy while the original text keeps its case. Both get each
    // replacement, or their offsets would drift apart when the lengths differ, as with "#abc"
    // becoming "#aabbcc".
    std::string lowered = Lower(*svg);
    for (const auto& [from, to] : recolor) {
        const std::string needle = Lower(from);
        const std::string replacement = HexOf(to);
        for (std::size_t at = lowered.find(needle); at != std::string::npos; at = lowered.find(needle, at + needle.size())) {
            // Only whole colours: "#aabbcc" inside "#aabbccdd" is another colour.
            const std::size_t end = at + needle.size();
            if (end < lowered.size() && std::isxdigit(static_cast<unsigned char>(lowered[end]))) continue;
            svg->replace(at, needle.size(), replacement);
            lowered.replace(at, needle.size(), replacement);
        }
    }
    auto sprite = Sprite::FromSvg(std::move(*svg), path);
    shared[key] = sprite;
    return sprite;
}

void BuildImage(Node& node, TemplateFields& fields) {
    auto& image = node.AddComponent<Image>();
    const std::string sprite = fields.ResourcePath("sprite", false, {".svg", ".png"});
    const auto recolor = fields.ColorMap("recolor");
    if (!sprite.empty()) {
        // Without recolouring the ordinary sprite loading is used, which also takes PNG files.
        auto loaded = recolor.empty() ? Sprite::Load(sprite) : RecoloredSprite(sprite, recolor);
        if (!loaded) fields.Fail("sprite", "picture \"" + sprite + "\" cannot be read");
        // A template without a sprite skips this and leaves the image with its colour alone.
        image.SetSprite(std::move(loaded));
    } else if (!recolor.empty()) {
        fields.Fail("recolor", "needs an SVG sprite");
    }
    image.SetColor(fields.ColorValue("color", Color::White()));
    image.preserveAspect = fields.Bool("preserveAspect", false);
    image.raycastTarget = fields.Bool("raycastTarget", false);
}

void BuildText(Node& node, TemplateFields& fields) {
    auto& text = node.AddComponent<Text>();
    text.SetText(fields.String("text", "", 2000));
    text.fontSize = fields.Float("fontSize", 40, 1, 400);
    text.SetColor(fields.ColorValue("color", Color::White()));
    // The position of the name in the list is cast to the enum, so the list must keep the order of
    // TextAnchor. The same holds for FontStyle below.
    text.alignment = static_cast<TextAnchor>(fields.Enum(
        "alignment",
        {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
        0));
    text.fontStyle = static_cast<FontStyle>(fields.Enum("fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, 0));
    text.raycastTarget = false;
}

void BuildSkeletonGraphic(Node& node, TemplateFields& fields) {
    const std::string path = fields.ResourcePath("skeleton", true, {".json"});
    auto data = SkeletonData::Load(path);
    if (!data) fields.Fail("skeleton", "skeleton \"" + path + "\" cannot be loaded");
    const std::string animation = fields.String("animation", "");
    // Checked here because SetSkeletonData would only log an unknown name, whereas a template
    // should be refused. An empty name is fine and selects the skeleton's own starting animation.
    if (!animation.empty() && data->FindAnimation(animation) == nullptr) {
        fields.Fail("animation", "skeleton \"" + path + "\" has no animation \"" + animation + "\"");
    }
    auto& graphic = node.AddComponent<SkeletonGraphic>();
    // Has to precede SetSkeletonData, which starts the animation and reads this flag as it does
    // so.
    graphic.startingLoop = fields.Bool("loop", true);
    graphic.SetSkeletonData(std::move(data), animation);
    graphic.SetColor(fields.ColorValue("color", Color::White()));
    graphic.raycastTarget = false;
}

ParticleSettings Sparkle(Color color) {
    ParticleSettings s;
    s.duration = 2;
    s.looping = true;
    s.rateOverTime = 6;
    s.maxParticles = 60;
    s.lifetimeMin = 0.8f;
    s.lifetimeMax = 1.4f;
    s.speedMin = 5;
    s.speedMax = 25;
    s.spread = 360;
    s.emitRadius = 60;
    s.sizeMin = 8;
    s.sizeMax = 16;
    s.endSizeFactor = 0.1f;
    s.shape = ParticleShape::Circle;
    s.startColors = {color};
    // Alpha rises from 0 to full at 0.3 of the life, then falls back to 0 at its end, so particles
    // neither pop in nor vanish abruptly.
    s.colorOverLife = {{0, {1, 1, 1, 0}}, {0.3f, Color::White()}, {1, {1, 1, 1, 0}}};
    return s;
}

void BuildParticleSystem(Node& node, TemplateFields& fields) {
    // The default of -1 lies outside the list and so marks a missing preset.
    const int preset = fields.Enum("preset", {"Confetti", "Trail", "Sparkle"}, -1);
    if (preset < 0) fields.Fail("preset", "required: Confetti, Trail or Sparkle");
    const Color color = fields.ColorValue("color", Color::White());
    // Confetti does not take the colour; the other two presets do.
    ParticleSettings s = preset == 0 ? ParticleSettings::Confetti() : preset == 1 ? ParticleSettings::Trail(color) : Sparkle(color);
    constexpr float BIG = 100000;
    // The preset's values serve as defaults, so a template changes only the fields it names.
    s.rateOverTime = fields.Float("rateOverTime", s.rateOverTime, 0, 1000);
    s.duration = fields.Float("duration", s.duration, 0.01f, 600);
    s.sizeMin = fields.Float("sizeMin", s.sizeMin, 0, 1000);
    // The minimum just read is the lower bound of the maximum, here and in the speed and lifetime
    // pairs, so each minimum must be read first. With sizeMin 10, a sizeMax of 5 is out of range.
    s.sizeMax = fields.Float("sizeMax", s.sizeMax, s.sizeMin, 1000);
    s.speedMin = fields.Float("speedMin", s.speedMin, 0, BIG);
    s.speedMax = fields.Float("speedMax", s.speedMax, s.speedMin, BIG);
    s.lifetimeMin = fields.Float("lifetimeMin", s.lifetimeMin, 0.01f, 60);
    s.lifetimeMax = fields.Float("lifetimeMax", s.lifetimeMax, s.lifetimeMin, 60);
    s.emitRadius = fields.Float("emitRadius", s.emitRadius, 0, BIG);
    s.maxParticles = fields.Int("maxParticles", s.maxParticles, 1, 2000);
    auto& particles = node.AddComponent<ParticleSystem>();
    particles.settings = std::move(s);
    particles.playOnAwake = fields.Bool("playOnAwake", false);
    particles.raycastTarget = false;
}

void BuildCanvasGroup(Node& node, TemplateFields& fields) {
    node.AddComponent<CanvasGroup>().alpha = fields.Float("alpha", 1, 0, 1);
}

}  // namespace

// The names given here are the component types that `add` receives, so renaming one affects the
// templates that use it.
void RegisterEngineComponentFactories(const std::function<void(const std::string&, ComponentFactory)>& add) {
    add("Image", BuildImage);
    add("Text", BuildText);
    add("SkeletonGraphic", BuildSkeletonGraphic);
    add("ParticleSystem", BuildParticleSystem);
    add("CanvasGroup", BuildCanvasGroup);
}

}  // namespace engine
