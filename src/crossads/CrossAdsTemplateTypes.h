#pragma once

namespace CrossAds {

// Registers the template component "CrossScrollAdController": an icon list built into its node,
// with the scrolling row inside the node named by the optional field "Area" (the node itself
// without it). Screens made from templates, the settings popup for one, hold the list this way.
void RegisterCrossAdsTemplateTypes();

}  // namespace CrossAds
