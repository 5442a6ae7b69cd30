#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. A tap focuses it (the runtime turns on SDL text input, so the
// on-screen keyboard or an input method can type); typed text is checked against
// `contentType`; Backspace deletes, Return ends the edit, Escape ends it and restores the text it
// had when focused, and a press elsewhere ends it too.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    // Most characters kept; 0 for no limit.
    int characterLimit = 0;
    // The label that shows the text, and what shows while it is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    UiEvent<const std::string&> onValueChanged{this, "onValueChanged"};
    UiEvent<const std::string&> onEndEdit{this, "onEndEdit"};

    const std::string& text() const { return _text; }
    // Sets the text as given (no content check) and raises `onValueChanged` when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnKeyDown(KeyCode key) override;

    // Whether `c` may be typed at `position` into `current` under `contentType`.
    bool Accepts(const std::string& current, std::size_t position, char32_t c) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateLabel();
    void Assign(std::string text, bool notify);

    std::string _text;
    std::string _textWhenFocused;
    bool _focused = false;
    bool _caretShown = false;
};

}  // namespace engine
