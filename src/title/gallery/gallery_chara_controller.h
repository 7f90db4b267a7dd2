#pragma once

#include "data/definitions/game_define.h"

namespace Halvern {

class AdvChara;
class GalleryBackground;
class GalleryCharaLocator;

/// Who is on the gallery's stage. The characters are the registry's: this shows them, stands them on the stage's slots
/// and starts their motions. `GalleryPlayer` owns it.
///
/// Showing one who is shown, hiding one who is not, and naming one who does not exist are logged and change nothing.
class GalleryCharaController {
public:
    static constexpr size_t _MAX_CHARA = 3;

    bool IsCharaVisible(CharaID chara) const;
    bool IsShowingChara(CharaID chara) const { return IsCharaVisible(chara); }
    /// Whether there is room for another. It is for the caller of `ShowChara` to ask.
    bool IsAbleCharaVisible() const { return m_visibleCharas.size() < _MAX_CHARA; }

    void ShowChara(CharaID chara);
    void HideChara(CharaID chara);
    /// A motion or an expression. It jumps to its end, so only loops and poses can be seen.
    static void SetCharaMotion(CharaID chara, int motionId);
    void SetCharaMotionAllChara(int motionId) const;

    /// Between these two there are no slots. The new stage seats everybody in the order in which they were shown.
    void OnUnloadScene() { m_charaLocator = nullptr; }
    void OnSceneLoaded(const GalleryBackground& background);
    /// Also holds for a stage that is still loading.
    void SetMarkerState(bool isVisible);

private:
    std::vector<CharaID> m_visibleCharas;
    Ref<GalleryCharaLocator> m_charaLocator;
    bool m_areMarkersVisible = false;
};

} // namespace Halvern
