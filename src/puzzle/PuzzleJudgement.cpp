#include "puzzle/PuzzleJudgement.h"

const char* PuzzleJudgement::MeasureName(SizeMeasure measure) {
    switch (measure) {
        case SizeMeasure::Vertical: return "height";
        case SizeMeasure::Horizontal: return "width";
        case SizeMeasure::Diagonal: break;
    }
    return "diagonal";
}
