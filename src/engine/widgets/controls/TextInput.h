#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/widgets/controls/Control.h"

class Image;
class Label;

/// One line of text to edit, in its label "text". Its part "placeholder", if any, shows while it is empty.
/// A press begins the editing; Return or a press elsewhere ends it.
///
/// Properties: `maxLength` (in characters; 0 is no limit), and those of `Control`.
class TextInput final : public Control {
public:
    std::string Text() const;
    /// Control characters, and what is past the limit, are dropped.
    void SetText(std::string_view text);

    void BeginEditing();
    void EndEditing();

    void Restyle(WidgetStyle& style) const override { style.clips = true; }

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void Update() override;
    void OnDisable() override;
    void OnRecycle() override;

    void HandlePress() override;
    void HandleDeselect() override { EndEditing(); }

    void Insert(std::string_view text);
    void ApplyKeys();
    void StopEditing();
    void Show();
    float WidthUpTo(size_t characters) const;

    std::u32string _text;
    size_t _caretIndex = 0;
    int _maxLength = 0;
    bool _isEditing = false;
    double _lastEditTime = 0;
    /// How far the label is moved to the left, so that the caret stays in sight.
    float _scroll = 0;
    Handle<Label> _label;
    Handle<SceneObject> _placeholder;
    Handle<Image> _caret;
};
