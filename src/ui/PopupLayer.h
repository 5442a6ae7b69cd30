#pragma once

namespace engine {
class Scene;
}

class PopupController;

// Builds the popup holder as a root of `scene`: a canvas drawn over the HUD, holding one instance
// of every popup, made from its template "Prefabs/Popups/<PopupName>" and hidden. A popup whose
// template cannot be loaded is logged and left out (its callers then skip it).
PopupController& BuildPopupLayer(engine::Scene& scene);
