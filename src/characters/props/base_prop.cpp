/*
 * Handles what props of all kinds share: the anchors, the home parent and visibility, with hooks
 * that subclasses fill in.
 */
#include "characters/props/base_prop.h"

namespace Halvern {

ENGINE_COMPONENT(BaseProp);
ENGINE_COMPONENT(StaticProp);

void BaseProp::Describe(Engine::Fields& fields) {
    fields("_propAliasName", _propAliasName)("_showAlways", _showAlways)("_anchors", _anchors);
    fields("_anchorOverride", _anchorOverride)("_audioAnchorOverride", _audioAnchorOverride);
}

void BaseProp::Awake() {
    _parentTransform = AnchorTransform()->Parent();
    OnAwakeInitialize();
}

void BaseProp::Start() {
    OnStart();
    Object().SetActive(IsVisible());
}

Ref<GameObject> BaseProp::GetAnchor(int index) const {
    // AnchorCount is signed, so -1 passes this test and is met below; with three anchors, 3 is the
    // first index to fail.
    if (index >= AnchorCount()) {
        Log::Error("OOPS: Prop '{0}' のアンカーインデックスが範囲を超えました : index = {1}", Name(), index);
        return ThisTransform();
    }
    return index < 0 ? ThisTransform() : _anchors[index];
}

void BaseProp::SetVisible(bool flag) {
    if (flag != IsVisible()) {
        // The hook runs before the value changes, so observers hear of it once the object has been
        // switched.
        OnChangeVisible(flag);
        _isVisible.SetValue(flag);
    }
}

void BaseProp::ResetPropEverything() {
    ResetPropTransform();
    SetVisible(_showAlways);
}

void StaticProp::ActionPropAnimation(int /*index*/) {
    Log::Error("OOPS: I am STATIC prop and DO NOT animate me.");
}

} // namespace Halvern
