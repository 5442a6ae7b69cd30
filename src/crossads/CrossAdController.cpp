/*
 * Carries out the two actions promotion panels share, using services looked up at each call.
 * Opening an app passes an identifier check before the link opener sees it. Loading a picture
 * finishes later in a callback, which first confirms that the image still exists and then swaps in
 * the texture and fades it up.
 */
#include "crossads/CrossAdController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "platform/PlatformServices.h"
#include "platform/UrlCheck.h"

namespace CrossAds {

void CrossAdController::OpenOtherApp(const std::string& appId) {
    if (appId.empty()) return;
    // Checked before the opener is looked up, so a bad id is refused whether or not an opener
    // exists. The rejected text is logged only through PrintableForLog.
    if (!platform::IsValidPackageId(appId)) {
        engine::Log::Error("==> Open other app refused: \"" + platform::PrintableForLog(appId) +
                           "\" is not a package identifier");
        return;
    }
    platform::ILinkOpener* opener = platform::Platform::Services().linkOpener.get();
    if (opener == nullptr) {
        engine::Log::Error("==> Open other app: no link opener");
        return;
    }
    engine::Log::Debug("==> Open other app " + appId + " in the store");
    opener->OpenStorePage(appId);
}

void CrossAdController::DownloadImage(engine::RawImage& image, const std::string& mediaUrl, bool isCache) {
    platform::IImageDownloader* images = platform::Platform::Services().images.get();
    if (images == nullptr) {
        engine::Log::Error("==> Download image: no image downloader");
        return;
    }
    // The download can outlive the image, so the callback holds this reference, which tests false
    // once the image is destroyed, rather than a plain reference that would dangle.
    engine::Ref<engine::RawImage> target(&image);
    // The picture arrives on the frame loop of the image's own world.
    engine::World* world = image.GetWorld();
    images->LoadInto(mediaUrl, isCache, world != nullptr ? world->Dispatcher() : nullptr, [target, mediaUrl](bool success, const platform::SurfacePtr& surface) {
        if (!target) return;
        if (!success || !surface) {
            engine::Log::Debug("==> Download image failed: " + platform::PrintableForLog(mediaUrl));
            return;
        }
        auto texture = engine::Texture::Create(surface->w, surface->h);
        texture->SetPixels(surface.get());
        target->SetTexture(std::move(texture));
        // Only alpha is reset, so the image keeps its tint. Starting from 0 makes the fade to 1
        // visible even when the image was opaque before.
        engine::Color color = target->color();
        color.a = 0;
        target->SetColor(color);
        engine::Tweens::Fade(*target, 1, IMAGE_FADE_SECONDS);
    });
}

}  // namespace CrossAds
