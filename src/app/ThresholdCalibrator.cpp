#include "app/ThresholdCalibrator.h"

#include <algorithm>
#include <set>

namespace app {
namespace {

constexpr int LOWEST = 50;
constexpr int HIGHEST = 99;

bool AcceptedAt(float acceptedFrom, int percent) {
    // As the judge compares: the stored percent divided by 100 in float.
    return acceptedFrom >= static_cast<float>(percent) / 100.0f;
}

}  // namespace

ThresholdCalibrator::Shares ThresholdCalibrator::At(const std::vector<Sample>& samples, int percent) {
    Shares shares;
    for (const Sample& sample : samples) shares.Count(sample.own, AcceptedAt(sample.acceptedFrom, percent));
    return shares;
}

ThresholdCalibrator::Proposal ThresholdCalibrator::Propose(const std::vector<Sample>& samples, std::optional<int> ceiling) {
    const bool hasOwn = std::ranges::any_of(samples, [](const Sample& s) { return s.own; });
    // The strictest threshold that keeps OWN_KEPT of the own strokes, and the loosest that lets
    // at most OTHER_PASSED of the wrong answers through.
    // Own strokes that the place or size tests reject are lost at any threshold: the share kept
    // is of those the measures let through.
    int keepsOwn = LOWEST;
    int stopsOthers = HIGHEST;
    const double ownPossible = At(samples, LOWEST).Own();
    for (int percent = LOWEST; percent <= HIGHEST; ++percent) {
        if (At(samples, percent).Own() >= OWN_KEPT * ownPossible) keepsOwn = percent;
    }
    for (int percent = HIGHEST; percent >= LOWEST; --percent) {
        if (At(samples, percent).Other() <= OTHER_PASSED) stopsOthers = percent;
    }
    Proposal proposal;
    if (!hasOwn) {
        proposal.basis = Basis::OthersOnly;
        proposal.percent = HIGHEST;
        for (int percent = HIGHEST; percent >= FLOOR; --percent) {
            if (At(samples, percent).Other() <= OTHER_PASSED_WITHOUT_OWN) proposal.percent = percent;
        }
    } else if (stopsOthers <= keepsOwn) {
        proposal.basis = Basis::Gap;
        // Halfway, rounded towards the own strokes.
        proposal.percent = std::max((stopsOthers + keepsOwn) / 2, std::min(FLOOR, keepsOwn));
    } else {
        proposal.basis = Basis::Overlap;
        proposal.percent = keepsOwn;
    }
    if (ceiling && proposal.percent > *ceiling) {
        proposal.basis = Basis::Ceiling;
        proposal.percent = *ceiling;
    }
    proposal.shares = At(samples, proposal.percent);
    return proposal;
}

ThresholdCalibrator::Shares ThresholdCalibrator::CrossValidated(const std::vector<Sample>& samples, std::optional<int> ceiling) {
    std::set<std::string> subjects;
    for (const Sample& sample : samples) subjects.insert(sample.subject);
    Shares total;
    for (const std::string& subject : subjects) {
        std::vector<Sample> train, test;
        for (const Sample& sample : samples) (sample.subject == subject ? test : train).push_back(sample);
        total += At(test, Propose(train, ceiling).percent);
    }
    return total;
}

const char* ThresholdCalibrator::BasisName(Basis basis) {
    switch (basis) {
        case Basis::Overlap: return "overlap";
        case Basis::OthersOnly: return "others only";
        case Basis::Ceiling: return "hint path";
        case Basis::Gap: break;
    }
    return "gap";
}

}  // namespace app
