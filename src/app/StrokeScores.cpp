/*
 * Fills a pattern's whole table on the first request and answers later ones from it. Tables are
 * keyed by name, so patterns sharing a name share scores; strokes under two points get a 0 entry,
 * which keeps indices in step.
 */
#include "app/StrokeScores.h"

#include "recognition/Recognizer.h"

namespace app {

float StrokeScores::Of(std::size_t index, const std::shared_ptr<GesturePattern>& pattern) {
    if (!pattern) return 0;
    auto& table = _byPattern[pattern->name];
    if (table.empty()) {
        Recognizer alone;
        alone.patterns = {pattern};
        table.reserve(_strokes.size());
        for (const StrokeLog::Stroke& stroke : _strokes) {
            const auto result = stroke.points.size() < 2 ? nullptr : alone.Recognize(StrokeLog::ToDrawing(stroke));
            table.push_back(result && result->gesture ? result->score.score() : 0.0f);
        }
    }
    return index < table.size() ? table[index] : 0.0f;
}

}  // namespace app
