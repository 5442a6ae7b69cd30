#pragma once

#include <string>

#include "core/ItemScrollEntity.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine

namespace CrossAds {

// One icon of the promotion list: the app's picture, loaded from its web address, on a button.
class ItemScroll : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::RawImage> IconImage;

    // Remembers `info` and loads its icon into IconImage, from the cache when it has it.
    void Init(const ItemScrollEntity& info);
    void DownloadImage(engine::RawImage& image, const std::string& mediaUrl, bool isCache);

    const ItemScrollEntity& Info() const { return _info; }
    engine::Button* ItemButton() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    void FindOwnParts();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    ItemScrollEntity _info;
};

}  // namespace CrossAds
