/*
 * Builds the button rows of the settings menu from a template as each row wakes. A toggle row
 * turns its configured parameters into options, links neighbours for left and right moves, and
 * leaves the buttons and the current choice to its ToggleButtonSet. A sound row keeps its segments
 * and value itself, and emits the index of a segment when it is accepted. Both answer through
 * BaseConfigPart, so a caller can set, read and watch either kind alike.
 */
#include "ingame/menu/panels/config_parts.h"

#include "data/localize/localizers.h"

namespace Halvern {
namespace {

/// A copy of the template whose name ends in its index.
template <typename T>
Ref<T> MakeNumbered(const std::shared_ptr<Engine::Prefab>& original, GameObject& parent, size_t index) {
    if (!original) {
        throw std::runtime_error(Format("The settings row above '{0}' has no button template.", parent.Path()));
    }
    const Ref<GameObject> copy = original->Instantiate(parent);
    // The index is added to the name the copy already has, so a copy named "Option" with index 3
    // becomes "Option3".
    copy->SetName(copy->Name() + std::to_string(index));
    return copy->GetComponent<T>();
}

} // namespace

ENGINE_COMPONENT(ConfigPartToggles);
ENGINE_COMPONENT(ConfigPartDisplayToggles);
ENGINE_COMPONENT(ConfigPartSoundButtons);

void BaseConfigPart::SetLabelText(std::string text) const {
    if (_labelComponent) {
        _labelComponent->SetText(std::move(text));
    }
}

void ConfigBaseToggles::ToggleParam::Describe(Engine::Fields& fields) {
    fields("Width", Width)("SpriteNormal", SpriteNormal)("SpriteSelected", SpriteSelected)("Key", Key)("Text", Text);
}

void ConfigBaseToggles::Describe(Engine::Fields& fields) {
    BaseConfigPart::Describe(fields);
    fields("_buttonTemplate", _buttonTemplate)("_toggleButtonSet", _toggleButtonSet)("_toggleParams", _toggleParams);
}

// Null when the set has no button for its current value, so callers must check.
Ref<Engine::Button> ConfigBaseToggles::ChosenButton() const {
    const Ref<MenuButtonFloater> option = GetButton(CurrentValueInt());
    return option ? option->ButtonComponent() : nullptr;
}

void ConfigBaseToggles::Awake() {
    for (const ToggleParam& param : _toggleParams) {
        AddOption(param);
    }
}

// The set's size before the new option is added serves as the option's index, so the first one
// gets 0.
void ConfigBaseToggles::AddOption(const ToggleParam& param) {
    const auto option =
        MakeNumbered<MenuButtonFloater>(_buttonTemplate, _toggleButtonSet->Object(), GetAllButton().size());
    option->SetWidth(param.Width);
    option->SetText(param.Text);
    if (param.SpriteNormal || param.SpriteSelected) {
        option->SetSprites(param.SpriteNormal, param.SpriteSelected);
    }
    if (!param.Key.empty()) {
        option->Object().GetComponentInChildren<BaseLocalizerComponent>()->SetLocalizeKey(param.Key);
    }
    // The option must be linked before it joins the set, because back() has to be its left
    // neighbour. With three options, 0 and 1 point at each other, then 1 and 2; the left of 0 and
    // the right of 2 are not set here.
    if (!GetAllButton().empty()) {
        option->SelectOnLeft = GetAllButton().back()->ButtonComponent();
        GetAllButton().back()->SelectOnRight = option->ButtonComponent();
    }
    _toggleButtonSet->AddToggleButton(*option);
}

void ConfigPartToggles::Describe(Engine::Fields& fields) {
    ConfigBaseToggles::Describe(fields);
    fields("type", type);
}

void ConfigPartDisplayToggles::Describe(Engine::Fields& fields) {
    ConfigBaseToggles::Describe(fields);
    fields("type", type);
}

void ConfigPartSoundButtons::Describe(Engine::Fields& fields) {
    BaseConfigPart::Describe(fields);
    fields("_buttonTemplate", _buttonTemplate)("_parentTransform", _parentTransform)("type", type)("_count", _count);
}

Ref<SoundButtonFloater> ConfigPartSoundButtons::GetButton(int index) const {
    return index >= 0 && index < std::ssize(_buttonsList) ? _buttonsList[index] : nullptr;
}

// Index 3 of 10 segments lights 0 to 3 and unlights 4 to 9, and -1 unlights them all. The index is
// kept without clamping, and nothing is emitted, so showing a stored value does not count as a
// player's choice.
void ConfigPartSoundButtons::SetCurrentValueInt(int index) {
    _currentValue = index;
    for (int segment = 0; segment < std::ssize(_buttonsList); ++segment) {
        segment <= index ? _buttonsList[segment]->ButtonSelected() : _buttonsList[segment]->ButtonUnSelected();
    }
}

Ref<Engine::Button> ConfigPartSoundButtons::ChosenButton() const {
    const Ref<SoundButtonFloater> segment = GetButton(_currentValue);
    return segment ? segment->ButtonComponent() : nullptr;
}

void ConfigPartSoundButtons::Awake() {
    while (std::ssize(_buttonsList) < _count) {
        AddSoundButton();
    }
}

void ConfigPartSoundButtons::AddSoundButton() {
    const int index = static_cast<int>(_buttonsList.size());
    _buttonsList.push_back(MakeNumbered<SoundButtonFloater>(_buttonTemplate, *_parentTransform, index));
    _buttonsList.back()->AcceptedForcusObservable().Subscribe(*this, [this, index] {
        if (_soundableMenu) {
            _soundableMenu->PlaySeDecide();
        }
        // The bar is updated before the index is emitted, so a subscriber that reads
        // CurrentValueInt gets the new value.
        SetCurrentValueInt(index);
        m_pointed.Emit(index);
    });
}

} // namespace Halvern
