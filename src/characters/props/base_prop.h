#pragma once

#include "characters/chara_node.h"
#include "characters/props/prop_defines.h"
#include "foundation/engine_types.h"

namespace Halvern {

class AdvChara;

/// An object of a background scene that scenarios name by kind and index. Its controller makes and destroys it.
///
/// A prop starts out hidden. Callers need not know its kind: what only a `DynamicProp` can do (and describes) does
/// nothing on the others. Faults are logged, never thrown.
class BaseProp : public Engine::Component {
public:
    using Callback = std::function<void()>;

    void Describe(Engine::Fields& fields) override;

    virtual PropDefines::PropType ThisPropType() const { return PropDefines::PropType::Static; }
    /// For diagnostics: the alias, or else the object's name.
    const std::string& PropName() const { return _propAliasName.empty() ? Name() : _propAliasName; }

    Ref<GameObject> ThisObject() const { return Object(); }
    Ref<GameObject> ThisTransform() const { return Object(); }
    /// What stands for the whole prop: it is this that moves and is looked at.
    Ref<GameObject> AnchorTransform() const { return _anchorOverride ? _anchorOverride : ThisTransform(); }
    Ref<GameObject> AudioAnchorTransform() const {
        return _audioAnchorOverride ? _audioAnchorOverride : AnchorTransform();
    }
    /// Where the anchor transform belongs while it is attached to nothing.
    Ref<GameObject> ParentTransform() const { return _parentTransform; }
    int AnchorCount() const { return static_cast<int>(_anchors.size()); }
    /// The prop's own transform for a negative index and, after an error, for one past the end.
    Ref<GameObject> GetAnchor(int index) const;

    bool ShowAlways() const { return _showAlways; }
    bool IsVisible() const { return _isVisible.Value(); }
    void SetVisible(bool flag);
    /// The present value, then each change.
    Stream<bool> ChangeVisibleObservable() const { return _isVisible; }

    virtual void SetAlpha(float /*alpha*/) {}
    virtual void SetOutlineSize(float /*size*/) {}
    virtual void SetOutlineColor(const Color& /*color*/) {}
    virtual void StartSmoothOutlineSizeChange(float /*duration*/, float /*after*/) {}
    virtual void StartSmoothOutlineColorChange(float /*duration*/, const Color& /*after*/) {}

    virtual Stream<PropActionParam> OnAction() const { return {}; }
    virtual void ActionPropAnimation(int /*index*/) {}
    virtual void ActionPropAnimation(std::string_view /*triggerName*/) {}
    virtual void ActionPropAnimation(const PropActionParam& /*action*/) {}
    virtual PropActionParam GetPropAction(int /*index*/) const { return {}; }
    virtual PropActionParam GetPropAction(std::string_view /*triggerName*/) const { return {}; }

    virtual void ResetPropTransform() {}
    virtual void MoveProp(const Vector3& /*position*/, const Quaternion& /*rotation*/, const Vector3& /*scale*/) {}
    virtual void MovePropAdditive(const Vector3& /*position*/, const Quaternion& /*rotation*/,
                                  const Vector3& /*scale*/) {}
    virtual void MovePropOnLocal(const Vector3& /*position*/, const Quaternion& /*rotation*/) {}
    virtual void MovePropOnLocal(const Vector3& /*position*/, const Quaternion& /*rotation*/,
                                 const Vector3& /*scale*/) {}
    virtual void MovePropRelation(const GameObject& /*relation*/, const Vector3& /*position*/,
                                  const Quaternion& /*rotation*/, const Vector3& /*scale*/) {}
    virtual void AttachToTransform(Ref<GameObject> /*target*/, bool /*isStay*/) {}
    virtual void SetAttachToChara(AdvChara& /*chara*/, CharaNode /*nodeToAttach*/) {}
    virtual void ActionBetweenDither(float /*fadeDuration*/, Callback /*onBetween*/, Callback /*onEnd*/) {}
    virtual void ReadyToSmooth(float /*duration*/) {}

    /// Back to its place, shown only if it is always shown, and with nothing pending.
    virtual void ResetPropEverything();

protected:
    virtual void OnAwakeInitialize() {}
    virtual void SetInitial() {}
    virtual void OnStart() {}
    virtual void OnChangeVisible(bool /*flag*/) {}

private:
    void Awake() final;
    void Start() final;

    std::string _propAliasName;
    bool _showAlways = false;
    std::vector<Ref<GameObject>> _anchors;
    Ref<GameObject> _anchorOverride;
    Ref<GameObject> _audioAnchorOverride;

    Ref<GameObject> _parentTransform;
    Property<bool> _isVisible{false};
};

/// A prop that is only shown and hidden.
class StaticProp : public BaseProp {
public:
    using BaseProp::ActionPropAnimation;
    void ActionPropAnimation(int index) override;

private:
    void OnChangeVisible(bool flag) override { Object().SetActive(flag); }
};

} // namespace Halvern
