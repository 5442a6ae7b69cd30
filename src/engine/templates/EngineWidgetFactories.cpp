/*
 * Builds interactive widgets from template fields and links them to the nodes they refer to. Plain
 * fields are set at once, while a link is handed to fields.NodeRef as a binder that receives the
 * referenced node, checks it for the needed component and stores a pointer to it in the widget.
 */
#include "engine/templates/EngineWidgetFactories.h"

#include <stdexcept>

#include "engine/Node.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The component of type T on a referenced node; a node without one refuses the template.
template <class T>
T& Need(Node& node, const char* what) {
    // The exception type matters: TemplateBuild::ResolveReferences catches std::invalid_argument
    // and adds the file and position of the reference.
    T* found = node.GetComponent<T>();
    if (found == nullptr) throw std::invalid_argument("node \"" + node.Name() + "\" has no " + what);
    return *found;
}

void BuildButton(Node& node, TemplateFields& fields) {
    node.AddComponent<Button>().SetInteractable(fields.Bool("interactable", true));
}

void BuildToggle(Node& node, TemplateFields& fields) {
    auto& toggle = node.AddComponent<Toggle>();
    // The initial state is set without notifying, since building a node is not a user's change.
    toggle.SetIsOnWithoutNotify(fields.Bool("isOn", false));
    toggle.SetInteractable(fields.Bool("interactable", true));
    // The binder can outlive this function, so it holds a Ref and tests it before use instead of
    // keeping a bare pointer to the toggle.
    Ref<Toggle> target = &toggle;
    fields.NodeRef("graphic", [target](Node& check) {
        Graphic& graphic = Need<Graphic>(check, "graphic");
        if (Toggle* t = target.Get()) t->graphic = &graphic;
    });
}

void BuildInputField(Node& node, TemplateFields& fields) {
    auto& input = node.AddComponent<InputField>();
    input.contentType = static_cast<InputField::ContentType>(fields.Enum("contentType", {"Standard", "IntegerNumber"}, 0));
    input.characterLimit = fields.Int("characterLimit", 0, 0, 2000);
    input.SetTextWithoutNotify(fields.String("text", "", 2000));
    Ref<InputField> target = &input;
    fields.NodeRef("textComponent", [target](Node& label) {
        Text& text = Need<Text>(label, "Text");
        if (InputField* f = target.Get()) f->textComponent = &text;
    });
    // Accepts any Graphic, so a picture can serve as placeholder, while textComponent insists on a
    // Text.
    fields.NodeRef("placeholder", [target](Node& shown) {
        Graphic& graphic = Need<Graphic>(shown, "graphic");
        if (InputField* f = target.Get()) f->placeholder = &graphic;
    });
}

}  // namespace

void RegisterEngineWidgetFactories(const std::function<void(const std::string&, ComponentFactory)>& add) {
    add("Button", BuildButton);
    add("Toggle", BuildToggle);
    add("InputField", BuildInputField);
}

}  // namespace engine
