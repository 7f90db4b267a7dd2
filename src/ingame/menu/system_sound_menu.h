#pragma once

#include "engine/base/owner.h"
#include "ingame/menu/soundable_menu.h"

namespace Engine {
class AudioSource;
}

namespace Halvern {

/// The base of the menus that make the system's own sounds: the one of play, and the gallery's.
class SystemSoundMenu : public ISoundableMenu {
public:
    void PlaySeOpen() override;
    void PlaySeClose() override;
    void PlaySeSelect() override;
    void PlaySeDecide() override;
    void PlaySeConfirm() override;
    void PlaySeCancel() override;
    void PlaySeError() override;
    void PlaySePaging() override;
    /// Not from the menu's place, since the menu is not there.
    static void PlaySeErrorCannotOpen();

protected:
    ~SystemSoundMenu() = default;

    /// For the derived menu to list among its fields.
    Engine::Ref<Engine::AudioSource> uiSoundSource;
};

} // namespace Halvern
