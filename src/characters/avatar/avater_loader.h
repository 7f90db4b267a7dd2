#pragma once

#include <map>

#include "characters/avatar/avater_object.h"
#include "data/definitions/game_define.h"
#include "engine/scene/prefab.h"

namespace Halvern {

/// Loads every variant of one part of the avatar, as children of its own object, and switches between them.
/// A variant without a template is left out, with a warning.
class BaseAvaterLoader : public Engine::Component {
public:
    /// The selected variant; may be empty.
    Ref<BaseAvaterObject> AvaterObject() const { return _currentAvaterObject; }
    bool IsBusy() const { return m_isBusy; }
    bool IsLoaded() const { return !_loadedAvaters.empty(); }

    /// Replaces the variants by those of a character, which start out hidden. It waits for a load that is running.
    RoutineHandle LoadAvater(CharaID id);
    void DestroyAvater();
    /// Fades the selected variant out and that one in. One that is not loaded is logged and changes nothing.
    void ChangeCurrentAvaterType(int type);

    /// For the next change of character: whether its part fades in, which variant is selected, and how many there are.
    bool IsFadeInOnNew = true;
    int InitialFadeInIndex = 0;
    int AvaterTypeMax = 1;

protected:
    /// An address, in which {0} is the character's id and {1} the variant.
    virtual std::string_view LoadFolderFormat() const { return {}; }
    virtual bool DefaultFadeInOnNew() const { return true; }

private:
    void Awake() override { IsFadeInOnNew = DefaultFadeInOnNew(); }

    Routine RoutineLoadAvater(CharaID id);
    Ref<BaseAvaterObject> Instantiate(const Engine::Prefab& prefab) const;
    Ref<BaseAvaterObject> FindVariant(int type) const;

    std::map<int, Ref<BaseAvaterObject>> _loadedAvaters;
    Ref<BaseAvaterObject> _currentAvaterObject;
    bool m_isBusy = false;
};

class AvaterBodyLoader : public BaseAvaterLoader {
private:
    std::string_view LoadFolderFormat() const override { return "Prefabs/Avaters/{0}/Body{0}"; }
};

class AvaterHandLoader : public BaseAvaterLoader {
private:
    std::string_view LoadFolderFormat() const override { return "Prefabs/Avaters/{0}/Hand{0}Type{1}"; }
    bool DefaultFadeInOnNew() const override { return false; }
};

} // namespace Halvern
