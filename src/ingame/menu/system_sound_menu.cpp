/*
 * Maps menu events to system sounds and plays them through the sound manager. The member methods
 * pass `uiSoundSource`, so the sound belongs to the menu's own source, while the static one has no
 * instance to take a source from and passes null.
 */
#include "ingame/menu/system_sound_menu.h"

#include "audio/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace Halvern {

using SoundDefine::SystemSE;

void SystemSoundMenu::PlaySeOpen() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Open, uiSoundSource);
}

void SystemSoundMenu::PlaySeClose() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Close, uiSoundSource);
}

void SystemSoundMenu::PlaySeSelect() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Select, uiSoundSource);
}

void SystemSoundMenu::PlaySeDecide() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Decide, uiSoundSource);
}

void SystemSoundMenu::PlaySeConfirm() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Confirm, uiSoundSource);
}

void SystemSoundMenu::PlaySeCancel() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Cancel, uiSoundSource);
}

void SystemSoundMenu::PlaySeError() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Error, uiSoundSource);
}

// Turning a page shares its sound with the message log.
void SystemSoundMenu::PlaySePaging() {
    SoundManager::SE().PlaySystem(SystemSE::Message_Log, uiSoundSource);
}

// The same sound as `PlaySeError`; the two differ in the source alone.
void SystemSoundMenu::PlaySeErrorCannotOpen() {
    SoundManager::SE().PlaySystem(SystemSE::Menu_Error, nullptr);
}

} // namespace Halvern
