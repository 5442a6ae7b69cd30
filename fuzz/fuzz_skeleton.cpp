// Skeleton files: any text parsed as a skeleton (parts from the shipped boy's folder); an accepted
// skeleton plays each of its animations through a pose without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSetup.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonErrors.h"
#include "engine/skeleton/SkeletonPose.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    UseShippedAssets();
    std::shared_ptr<const engine::SkeletonData> skeleton;
    try {
        skeleton = std::make_shared<const engine::SkeletonData>(engine::SkeletonData::Parse(FuzzText(data, size), "skeletons"));
    } catch (const engine::SkeletonFormatError&) {
        return 0;
    }
    engine::SkeletonPose pose(*skeleton);
    for (const engine::SkeletonAnimation& animation : skeleton->Animations()) {
        for (float time : {0.0f, animation.duration * 0.5f, animation.duration, animation.duration + 1}) {
            pose.SetToRest();
            pose.Apply(animation, time);
            pose.UpdateWorld();
        }
    }
    return 0;
}
