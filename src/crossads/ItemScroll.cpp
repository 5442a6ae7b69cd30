#include "crossads/ItemScroll.h"

#include "crossads/CrossAdController.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace CrossAds {

void ItemScroll::Awake() { FindOwnParts(); }

// Also when initialised, because a list built while its popup is hidden has not woken yet.
void ItemScroll::FindOwnParts() {
    if (!_button) _button = GetNode().GetComponent<engine::Button>();
    if (!_image) _image = GetNode().GetComponent<engine::Image>();
}

void ItemScroll::Init(const ItemScrollEntity& info) {
    FindOwnParts();
    _info = info;
    if (IconImage) DownloadImage(*IconImage, _info.icon_url, true);
}

void ItemScroll::DownloadImage(engine::RawImage& image, const std::string& mediaUrl, bool isCache) {
    CrossAdController::DownloadImage(image, mediaUrl, isCache);
}

}  // namespace CrossAds
