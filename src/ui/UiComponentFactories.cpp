/*
 * Maps template type names to functions that build the matching UI component on a node. A builder
 * adds its component first, then hands TemplateFields a callback for each node reference; the
 * callback finds the wanted component on the referenced node and stores it in a member of the new
 * one. Numbers and enums are read and assigned directly instead. AddPopup carries the part the
 * popups share, and the Bind helpers the part the references share. RegisterUiComponentFactories
 * has to run before a template that uses one of these names is built.
 */
#include "ui/UiComponentFactories.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "crossads/CrossScrollAdController.h"
#include "engine/Node.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/Box5Star.h"
#include "ui/ButtonEffect.h"
#include "ui/ButtonHintAd.h"
#include "ui/ButtonHintAdAnimation.h"
#include "ui/EllipseLayout.h"
#include "ui/FPS.h"
#include "ui/PopupAddGem.h"
#include "ui/PopupDebug.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLoading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupSetting.h"
#include "ui/PopupUpdateNewVersion.h"
#include "ui/RectangleLayout.h"
#include "ui/RotateLoop.h"
#include "ui/StarRate.h"
#include "ui/ToggleSetting.h"

namespace {

using engine::Node;
using engine::TemplateFields;

// The component of type T on a referenced node; a node without one refuses the template.
template <class T>
T& Need(Node& node, const char* typeName) {
    T* found = node.GetComponent<T>();
    // The message names both the node and the wanted type, so a wrong reference can be traced to
    // its template instead of showing up later as an empty member.
    if (found == nullptr) throw std::invalid_argument("node \"" + node.Name() + "\" has no " + typeName);
    return *found;
}

// Binds `key`, when given, to the component of type T on the node it names.
template <class T, class Owner>
void BindComponent(TemplateFields& fields, const char* key, const char* typeName, engine::Ref<Owner> owner,
                   engine::Ref<T> Owner::*slot) {
    // The callback copies its captures and so does not depend on the builder's locals. typeName is
    // copied as a bare pointer and must outlive the callback; the callers pass string literals.
    fields.NodeRef(key, [owner, slot, typeName](Node& node) {
        // Looked up before the owner is tested, so a wrong node is reported even if the owner is
        // gone.
        T& component = Need<T>(node, typeName);
        if (Owner* target = owner.Get()) target->*slot = &component;
    });
}

// Owner is deduced from both the reference and the member pointer, so the two must name the same
// class.
template <class Owner>
void BindButton(TemplateFields& fields, const char* key, engine::Ref<Owner> owner, engine::Ref<engine::Button> Owner::*slot) {
    BindComponent<engine::Button>(fields, key, "Button", owner, slot);
}

template <class Owner>
void BindText(TemplateFields& fields, const char* key, engine::Ref<Owner> owner, engine::Ref<engine::Text> Owner::*slot) {
    BindComponent<engine::Text>(fields, key, "Text", owner, slot);
}

// The fields every popup has: its close button and its panel.
template <class Popup>
engine::Ref<Popup> AddPopup(Node& node, TemplateFields& fields) {
    engine::Ref<Popup> popup = &node.AddComponent<Popup>();
    // BtnClose is bound as a member of PopupBase, so the owner reference must have that type too;
    // the concrete popup's Ref would make the deduction in BindButton fail.
    engine::Ref<PopupBase> base = popup.Get();
    BindButton(fields, "BtnClose", base, &PopupBase::BtnClose);
    // MainObj refers to the node itself, not to a component on it, so BindComponent does not fit
    // and the panel needs no particular component.
    fields.NodeRef("MainObj", [base](Node& panel) {
        if (PopupBase* target = base.Get()) target->MainObj = &panel;
    });
    return popup;
}

void BuildPopupAddGem(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupAddGem>(node, fields);
    BindText(fields, "DescText", popup, &PopupAddGem::DescText);
    BindText(fields, "GemText", popup, &PopupAddGem::GemText);
    BindButton(fields, "BtnWatchAd", popup, &PopupAddGem::BtnWatchAd);
}

void BuildPopupSetting(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupSetting>(node, fields);
    BindButton(fields, "BtnContinue", popup, &PopupSetting::BtnContinue);
    // The third argument is only the type name for the error text; the component looked up is set
    // by the template argument.
    BindComponent<CrossAds::CrossScrollAdController>(fields, "CrossScrollAd", "CrossScrollAdController", popup,
                                                     &PopupSetting::CrossScrollAd);
}

void BuildPopupRate(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupRate>(node, fields);
    BindComponent<Box5Star>(fields, "Box5Star", "Box5Star", popup, &PopupRate::Box5Star);
    BindButton(fields, "BtnRate", popup, &PopupRate::BtnRate);
}

void BuildPopupGDPR(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupGDPR>(node, fields);
    BindText(fields, "Desc", popup, &PopupGDPR::Desc);
    BindButton(fields, "BtnPrivacyPolicy", popup, &PopupGDPR::BtnPrivacyPolicy);
    // Key and member share this spelling, and a template has to use exactly this key.
    BindButton(fields, "BtnAccpet", popup, &PopupGDPR::BtnAccpet);
}

void BuildPopupUpdateNewVersion(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupUpdateNewVersion>(node, fields);
    BindButton(fields, "BtnUpdate", popup, &PopupUpdateNewVersion::BtnUpdate);
}

void BuildPopupNoInternet(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupNoInternet>(node, fields);
    BindButton(fields, "BtnOk", popup, &PopupNoInternet::BtnOk);
}

// Takes nothing beyond the two shared fields, so the returned reference can be dropped; the
// component stays on the node.
void BuildPopupLoading(Node& node, TemplateFields& fields) { AddPopup<PopupLoading>(node, fields); }

void BuildPopupDebug(Node& node, TemplateFields& fields) {
    auto popup = AddPopup<PopupDebug>(node, fields);
    BindComponent<engine::InputField>(fields, "InputLevel", "InputField", popup, &PopupDebug::InputLevel);
    BindButton(fields, "BtnGoto", popup, &PopupDebug::BtnGoto);
    BindButton(fields, "BtnStoryManga", popup, &PopupDebug::BtnStoryManga);
    BindButton(fields, "BtnStoryFilm", popup, &PopupDebug::BtnStoryFilm);
    BindButton(fields, "BtnDiffGem", popup, &PopupDebug::BtnDiffGem);
    BindButton(fields, "BtnAddGem", popup, &PopupDebug::BtnAddGem);
}

void BuildBox5Star(Node& node, TemplateFields& fields) {
    engine::Ref<Box5Star> box = &node.AddComponent<Box5Star>();
    // Counts the entries from one call of the callback to the next. It sits behind a shared
    // pointer because the lambda captures by value, and copies of it must advance the same
    // counter.
    auto index = std::make_shared<std::size_t>(0);
    fields.Objects("ArrStar", 10, [box, index](TemplateFields& entry) {
        // Entries fill the array in the order they arrive: the third gets slot 2 and grows ArrStar
        // to 3. The inner callback keeps its own copy of the slot, so the star lands in the right
        // place even after the counter has moved on.
        const std::size_t slot = (*index)++;
        box->ArrStar.resize(slot + 1);
        if (!entry.Has("star")) entry.Fail("star", "required");
        entry.NodeRef("star", [box, slot](Node& star) {
            StarRate& rate = Need<StarRate>(star, "StarRate");
            if (Box5Star* target = box.Get()) target->ArrStar[slot] = &rate;
        });
    });
}

void BuildToggleSetting(Node& node, TemplateFields& fields) {
    auto& setting = node.AddComponent<ToggleSetting>();
    // The position in this list is cast to the enum, so the list must keep SettingEnum's order:
    // SOUND is 1 in both. A new setting also needs its cases in ToggleSetting.cpp.
    setting.SettingType = static_cast<ToggleSetting::SettingEnum>(fields.Enum("SettingType", {"MUSIC", "SOUND", "VIBRATION"}, 0));
}

void BuildButtonHintAd(Node& node, TemplateFields& /*fields*/) {
    // An animator already on the node is reused. Its states are added before ButtonHintAd, so they
    // are in place when that component arrives.
    auto* animator = node.GetComponent<engine::Animator>();
    if (animator == nullptr) animator = &node.AddComponent<engine::Animator>();
    ButtonHintAdAnimation::AddStates(*animator);
    node.AddComponent<ButtonHintAd>();
}

void BuildRotateLoop(Node& node, TemplateFields& fields) {
    node.AddComponent<RotateLoop>().rotateSpeed = fields.Float("rotateSpeed", -200, -100000, 100000);
}

void BuildEllipseLayout(Node& node, TemplateFields& fields) {
    // Sizes and angle are plain values, so they are assigned at once and a reference that outlives
    // the builder is not needed.
    auto& layout = node.AddComponent<PuzzleLevel::Layout::EllipseLayout>();
    layout.width = fields.Float("width", 300, 0, 100000);
    layout.height = fields.Float("height", 150, 0, 100000);
    layout.StartAngle = fields.Float("StartAngle", 0, -100000, 100000);
}

void BuildRectangleLayout(Node& node, TemplateFields& fields) {
    auto& layout = node.AddComponent<PuzzleLevel::Layout::RectangleLayout>();
    layout.width = fields.Float("width", 300, 0, 100000);
    layout.height = fields.Float("height", 300, 0, 100000);
    layout.numberPointsY = fields.Int("numberPointsY", 2, 0, 1000);
}

void BuildFps(Node& node, TemplateFields& fields) {
    // Held as a Ref, as in the popups, because the text callbacks test whether the component still
    // exists.
    engine::Ref<FPS> fps = &node.AddComponent<FPS>();
    BindText(fields, "FpsMeter", fps, &FPS::FpsMeter);
    BindText(fields, "StatusText", fps, &FPS::StatusText);
}

// For components that read nothing from the template. The unused parameter keeps the signature
// equal to the other builders', so instances can be registered the same way.
template <class T>
void BuildPlain(Node& node, TemplateFields& /*fields*/) {
    node.AddComponent<T>();
}

}  // namespace

// The strings are what templates refer to, so renaming one breaks the templates that use it. They
// are independent of the C++ names: ButtonEffect is registered without its namespace.
void RegisterUiComponentFactories() {
    using engine::TemplateRegistry;
    TemplateRegistry::Register("PopupAddGem", BuildPopupAddGem);
    TemplateRegistry::Register("PopupSetting", BuildPopupSetting);
    TemplateRegistry::Register("PopupRate", BuildPopupRate);
    TemplateRegistry::Register("PopupGDPR", BuildPopupGDPR);
    TemplateRegistry::Register("PopupUpdateNewVersion", BuildPopupUpdateNewVersion);
    TemplateRegistry::Register("PopupNoInternet", BuildPopupNoInternet);
    TemplateRegistry::Register("PopupLoading", BuildPopupLoading);
    TemplateRegistry::Register("PopupDebug", BuildPopupDebug);
    TemplateRegistry::Register("Box5Star", BuildBox5Star);
    // The nodes listed in a Box5Star's ArrStar must carry this component, or Need throws.
    TemplateRegistry::Register("StarRate", BuildPlain<StarRate>);
    TemplateRegistry::Register("ToggleSetting", BuildToggleSetting);
    TemplateRegistry::Register("ButtonHintAd", BuildButtonHintAd);
    TemplateRegistry::Register("ButtonEffect", BuildPlain<InstantPlay::ButtonEffect>);
    TemplateRegistry::Register("RotateLoop", BuildRotateLoop);
    TemplateRegistry::Register("EllipseLayout", BuildEllipseLayout);
    TemplateRegistry::Register("RectangleLayout", BuildRectangleLayout);
    TemplateRegistry::Register("FPS", BuildFps);
}
