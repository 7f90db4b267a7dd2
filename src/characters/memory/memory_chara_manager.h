#pragma once

#include "characters/memory/adv_memory_chara.h"
#include "foundation/assets/resource_data_loader.h"

namespace Halvern {

/// Loads the figures of memory mode by id, stands them under the character registry and keeps them.
class MemoryCharaManager : public ResourceDataLoader<AdvMemoryChara> {
public:
    /// Costumes of one character are the same person.
    static bool IsSamePerson(CharaID left, CharaID right);

    /// Also until every figure has first run.
    bool IsLoading() const override;
    void Clear() override;

    /// The first figure of that person, or empty.
    Ref<AdvMemoryChara> FindChara(CharaID id) const;
    /// The same, for an id as a row holds it.
    Ref<AdvMemoryChara> FindChara(int id) const { return FindChara(static_cast<CharaID>(id)); }
    /// The same, also for an id of the not-yet-named form.
    Ref<AdvMemoryChara> FindCharaType(CharaID id) const;
    /// That person's figures start to tremble, and all others stop.
    void SetTalkChara(CharaID id) const;

private:
    std::string CreateFilePath(int id) const override { return Format("MemoryChara/{0}", id); }
    void OnLoadComplete(const Data& data) override;
    void OnDataRemoved(int id) override;

    /// In the order of loading.
    std::vector<Ref<AdvMemoryChara>> m_charaList;
};

} // namespace Halvern
