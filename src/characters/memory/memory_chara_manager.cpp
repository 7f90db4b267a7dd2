/*
 * Turns loaded templates into figures, holds them in one list and answers searches by person.
 * OnLoadComplete and OnDataRemoved change the list, while searches and SetTalkChara walk it and
 * pass over empty references. Searches compare persons, but removal compares loaded ids.
 */
#include "characters/memory/memory_chara_manager.h"

#include <algorithm>

#include "characters/characters_manager.h"

namespace Halvern {

bool MemoryCharaManager::IsSamePerson(CharaID left, CharaID right) {
    return GameDefine::CharaIDToIndex(left) == GameDefine::CharaIDToIndex(right);
}

bool MemoryCharaManager::IsLoading() const {
    return ResourceDataLoader::IsLoading() ||
           std::ranges::any_of(m_charaList, [](const auto& figure) { return figure && !figure->IsReady(); });
}

void MemoryCharaManager::Clear() {
    // The list is emptied first, so an OnDataRemoved during the base's Clear would find no figure
    // to destroy again.
    for (const Ref<AdvMemoryChara>& figure : std::exchange(m_charaList, {})) {
        if (figure) {
            figure->DestroyChara();
        }
    }
    ResourceDataLoader::Clear();
}

Ref<AdvMemoryChara> MemoryCharaManager::FindChara(CharaID id) const {
    const auto found = std::ranges::find_if(
        m_charaList, [id](const Ref<AdvMemoryChara>& figure) { return figure && IsSamePerson(figure->ID(), id); });
    return found != m_charaList.end() ? *found : nullptr;
}

Ref<AdvMemoryChara> MemoryCharaManager::FindCharaType(CharaID id) const {
    return FindChara(GameDefine::NamedCharaID(id));
}

void MemoryCharaManager::SetTalkChara(CharaID id) const {
    for (const Ref<AdvMemoryChara>& figure : m_charaList) {
        if (figure) {
            // An id with no figure here stops them all.
            IsSamePerson(figure->ID(), id) ? figure->Shake() : figure->StopShake();
        }
    }
}

void MemoryCharaManager::OnLoadComplete(const Data& data) {
    const Ref<GameObject> object = data.Template->Instantiate(CharactersManager::Instance()->Object());
    m_charaList.push_back(object->GetComponent<AdvMemoryChara>());
    // Initialize hands Setup the id already held, so this one lasts even if Initialize runs later.
    m_charaList.back()->Setup(data.ID);
}

void MemoryCharaManager::OnDataRemoved(int id) {
    // LoadedID tells two costumes of one person apart, so the other one stays.
    const auto figure = std::ranges::find_if(
        m_charaList, [id](const Ref<AdvMemoryChara>& loaded) { return loaded && loaded->LoadedID() == id; });
    if (figure != m_charaList.end()) {
        (*figure)->DestroyChara();
        m_charaList.erase(figure);
    }
}

} // namespace Halvern
