/*
 * Lets a template create the icon list by component name. The builder adds the controller and its
 * item template at once, then attaches the scrolling row either to the node itself or to the node
 * a field refers to.
 */
#include "crossads/CrossAdsTemplateTypes.h"

#include "crossads/CrossAdsScreen.h"
#include "crossads/CrossScrollAdController.h"
#include "engine/Node.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace CrossAds {
namespace {

void BuildCrossScrollAd(engine::Node& node, engine::TemplateFields& fields) {
    engine::Ref<CrossScrollAdController> list = &node.AddComponent<CrossScrollAdController>();
    list->ItemTemplate = CrossAdsScreen::ItemTemplate();
    if (!fields.Has("Area")) {
        list->ContentObj = &CrossAdsScreen::BuildIconRow(node);
        return;
    }
    // The row is built only when the reference is delivered; until then `ContentObj` stays unset.
    // The list is captured as a weak-style reference and tested, in case it has gone by then.
    fields.NodeRef("Area", [list](engine::Node& area) {
        if (CrossScrollAdController* target = list.Get()) target->ContentObj = &CrossAdsScreen::BuildIconRow(area);
    });
}

}  // namespace

void RegisterCrossAdsTemplateTypes() { engine::TemplateRegistry::Register("CrossScrollAdController", BuildCrossScrollAd); }

}  // namespace CrossAds
