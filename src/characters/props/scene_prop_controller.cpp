/*
 * Makes a scene's props from templates when they are asked for and keeps the copies in a map under
 * their template index. Single lookups go through `GetPropByIndex`, which fills an entry that is
 * missing or whose prop has been destroyed. Work on all props goes through `LiveProps`, which
 * leaves such entries out and makes nothing.
 */
#include "characters/props/scene_prop_controller.h"

#include "data/local_data.h"

namespace Halvern {

ENGINE_COMPONENT(StaticScenePropController);
ENGINE_COMPONENT(DynamicScenePropController);

Ref<BaseProp> BaseScenePropController::GetPropByIndex(int index) {
    if (!IsValidIndex(index)) {
        Log::Error("Prop OOPS: Prop index '{0}' is out of range. Scenario:{1}", index,
                   LocalData::Instance()->NextScenarioID());
        return nullptr;
    }
    // Looking up adds an empty entry. If no copy can be made it stays empty, so the next request
    // tries again and logs again.
    Ref<BaseProp>& prop = _instancePropsList[index];
    if (!prop) {
        prop = MakeInstancePropByIndex(index);
    }
    return prop;
}

Ref<BaseProp> BaseScenePropController::MakeInstancePropByIndex(int index) {
    if (!_propTemplateList[index]) {
        Log::Error("OOPS: Prop Prefab of '{0}.{1}' is NULL! Scenario:{2}", ManagePropType(), index,
                   LocalData::Instance()->NextScenarioID());
        return nullptr;
    }
    return _propTemplateList[index]->Object().Instantiate(Object())->GetComponent<BaseProp>();
}

void BaseScenePropController::MakeInstancePropByList(const std::vector<int>& indexes) {
    ClearAllProps();
    for (int index = 0; index < PropCount(); ++index) {
        if (_propTemplateList[index] && _propTemplateList[index]->ShowAlways()) {
            GetPropByIndex(index)->SetVisible(true);
        }
    }
    // Indexes that repeat, or that the loop above has made already, cost nothing: {2, 2} leaves
    // one copy of prop 2.
    for (const int index : indexes) {
        GetPropByIndex(index);
    }
}

void BaseScenePropController::MakeAllInstance() {
    for (int index = 0; index < PropCount(); ++index) {
        GetPropByIndex(index);
    }
}

void BaseScenePropController::ResetInstancedProps() {
    for (const Ref<BaseProp>& prop : LiveProps()) {
        prop->ResetPropEverything();
    }
}

void BaseScenePropController::SetAllVisible(bool flag) {
    for (const Ref<BaseProp>& prop : LiveProps()) {
        prop->Object().SetActive(flag);
        prop->ResetPropTransform();
    }
}

void BaseScenePropController::ClearAllProps() {
    for (const Ref<BaseProp>& prop : LiveProps()) {
        prop->Object().Destroy();
    }
    // Without this, a lookup could still find the old entries instead of making new copies.
    _instancePropsList.clear();
}

// Returns a list of its own, in index order, so a prop that causes a lookup while the caller loops
// cannot disturb the iteration.
std::vector<Ref<BaseProp>> BaseScenePropController::LiveProps() const {
    std::vector<Ref<BaseProp>> props;
    for (const auto& [index, prop] : _instancePropsList) {
        if (prop) {
            props.push_back(prop);
        }
    }
    return props;
}

} // namespace Halvern
