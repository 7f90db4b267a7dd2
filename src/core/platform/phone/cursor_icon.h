#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// Shows a cursor beside its button while the pad has selected that button. After a touch there is no cursor.
class CursorIcon : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("buttonObject", buttonObject)("cursor", cursor); }

    void SetActive(bool isActive) { cursor->SetActive(isActive); }

private:
    void Awake() override { SetActive(false); }
    void LateUpdate() override;

    Ref<GameObject> buttonObject;
    Ref<GameObject> cursor;
};

} // namespace Halvern
