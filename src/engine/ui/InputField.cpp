/*
 * Runs a one-line text field that edits at its end. Selection and deselection switch the focus,
 * and typed text and keys are ignored without it. Typing, Backspace, Escape and the setters all
 * change the text through Assign, which refreshes the label and then tells listeners. Each frame
 * the caret's blink state is worked out from the world's clock, and the label is rebuilt when it
 * flips.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point at s[i], advancing i; malformed bytes decode as U+FFFD.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call decodes it as a
        // start of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

std::size_t CodePointCount(const std::string& s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size();) {
        NextCodePoint(s, i);
        ++count;
    }
    return count;
}

constexpr double CARET_BLINK_SECONDS = 0.53;

}  // namespace

bool InputField::Accepts(const std::string& current, std::size_t position, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    if (contentType == ContentType::IntegerNumber) {
        // A digit may not go in front of a leading minus, as that would leave the sign inside the
        // number.
        if (c >= '0' && c <= '9') return !(position == 0 && !current.empty() && current[0] == '-');
        return c == '-' && position == 0 && (current.empty() || current[0] != '-');
    }
    return true;
}

void InputField::Assign(std::string text, bool notify) {
    // Compared before the move below, which replaces the old text. The label is refreshed even
    // when nothing changed.
    const bool changed = text != _text;
    _text = std::move(text);
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string text) { Assign(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

void InputField::ActivateInputField() {
    if (EventSystem* events = EventSystem::Of(*this)) events->SetSelectedGameObject(&GetNode());
    else OnSelect();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    EventSystem* events = EventSystem::Of(*this);
    const bool selected = events != nullptr && events->CurrentSelected() == &GetNode();
    // End the edit here: a node being switched off no longer receives the deselect event.
    OnDeselect();
    // The edit has already ended, so a deselect event raised by this call returns at once and
    // onEndEdit is not raised twice.
    if (selected) events->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    // Kept for Escape, which puts this text back.
    _textWhenFocused = _text;
    if (EventSystem* events = EventSystem::Of(*this)) events->RequestTextInput(true);
    UpdateLabel();
}

void InputField::OnDeselect() {
    if (!_focused) return;
    // Cleared before the listeners run, so one that deactivates the field again finds nothing left
    // to end.
    _focused = false;
    if (EventSystem* events = EventSystem::Of(*this)) events->RequestTextInput(false);
    UpdateLabel();
    onEndEdit.Invoke(_text);
}

void InputField::OnTextInput(const std::string& typed) {
    if (!_focused) return;
    std::string next = _text;
    std::size_t count = CodePointCount(next);
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(typed, i);
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        // Each character is checked against the text accepted so far: typing "1-2" into an empty
        // integer field drops the minus and leaves "12". Malformed bytes are dropped too, and so
        // is a typed U+FFFD, which looks the same here.
        if (c == 0xFFFD || !Accepts(next, next.size(), c)) continue;
        next.append(typed, start, i - start);
        ++count;
    }
    Assign(std::move(next), true);
}

void InputField::OnKeyDown(KeyCode key) {
    if (!_focused) return;
    switch (key) {
        case KeyCode::Backspace: {
            if (_text.empty()) return;
            // Removes a whole code point: the cut steps back over continuation bytes (10xxxxxx) to
            // the lead byte. In a three-byte "aé" it moves from 2 to 1, leaving "a".
            std::size_t cut = _text.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
            Assign(_text.substr(0, cut), true);
            break;
        }
        case KeyCode::Escape:
            // Restored before the edit ends, so onEndEdit reports the old text.
            Assign(_textWhenFocused, true);
            DeactivateInputField();
            break;
        case KeyCode::Return: DeactivateInputField(); break;
        default: break;  // the caret stays at the end
    }
}

void InputField::UpdateLabel() {
    Text* label = textComponent.Get();
    if (label != nullptr) {
        // What the player typed is shown as typed, tags included.
        label->richText = false;
        // Testing the focus as well hides the bar as soon as the edit ends, before Update next
        // clears the caret flag.
        label->SetText(_focused && _caretShown ? _text + "|" : _text);
    }
    if (Graphic* hint = placeholder.Get()) hint->GetNode().SetActive(_text.empty() && !_focused);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit first, so that text input is turned off and onEndEdit is raised before the
    // base class disables the field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    const World* world = GetWorld();
    // The caret shows for the first half of each 1.06 s period: at 1.20 s the remainder is 0.14,
    // so it is on; at 0.80 s it is off.
    const bool caret = _focused && world != nullptr &&
                       std::fmod(world->Now(), 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
    if (caret != _caretShown) {
        _caretShown = caret;
        UpdateLabel();
    }
}

}  // namespace engine
