#pragma once

#include <map>

#include "characters/props/base_prop.h"

namespace Halvern {

/// A background scene's props of one kind. It copies a template the first time its index is asked for, so that a
/// scenario pays only for the props it uses. The copies are its children and go with it, wherever they are attached.
///
/// Templates lie in the scene under an inactive object. A prop that has been destroyed counts as not yet made.
class BaseScenePropController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("_propTemplateList", _propTemplateList); }

    virtual PropDefines::PropType ManagePropType() const { return PropDefines::PropType::Static; }

    const std::vector<Ref<BaseProp>>& PropTemplateList() const { return _propTemplateList; }
    void SetPropTemplateList(std::vector<Ref<BaseProp>> templates) { _propTemplateList = std::move(templates); }
    int PropCount() const { return static_cast<int>(_propTemplateList.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < PropCount(); }

    /// Empty, after an error, for an index without a template.
    Ref<BaseProp> GetPropByIndex(int index);
    /// Starts afresh with the props that are always shown and, hidden, those listed.
    void MakeInstancePropByList(const std::vector<int>& indexes = {});
    void MakeAllInstance();

    void ResetInstancedProps();
    /// Switches the props' objects, behind the back of their own visibility, and puts them in their places.
    void SetAllVisible(bool flag);
    void ClearAllProps();

private:
    void OnDestroy() override { ClearAllProps(); }

    Ref<BaseProp> MakeInstancePropByIndex(int index);
    std::vector<Ref<BaseProp>> LiveProps() const;

    std::vector<Ref<BaseProp>> _propTemplateList;
    std::map<int, Ref<BaseProp>> _instancePropsList;
};

class StaticScenePropController : public BaseScenePropController {};

class DynamicScenePropController : public BaseScenePropController {
public:
    PropDefines::PropType ManagePropType() const override { return PropDefines::PropType::Dynamic; }
};

} // namespace Halvern
