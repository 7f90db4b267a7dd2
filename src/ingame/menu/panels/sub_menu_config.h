#pragma once

#include "ingame/menu/sub_menu_base.h"
#include "ingame/menu/widgets/multi_page.h"

namespace Halvern {

class BaseConfigPart;
class ConfigPartDisplayToggles;
class ConfigPartSoundButtons;
class ConfigPartToggles;
class SoundButtonFloater;

/// The player's options, on three pages of rows. A change takes effect at once, and the options are saved as the panel
/// closes after one.
class SubMenuConfig : public SubMenuBase {
public:
    // What the rows of each page can stand for. A row's label has the key "Config." and that name.
    ENGINE_NESTED_ENUM(ConfigTypes, MessageSpeed, CameraMoveSpeed, CameraHorizontalReverse, CameraVerticalReverse,
                       Vibrate, MAX);
    ENGINE_NESTED_ENUM(DisplayTypes, DisplaySubTitle, DisplayGuide, MAX);
    ENGINE_NESTED_ENUM(SoundTypes, Master, BGM, SE, Voice, MAX);

    void Describe(Engine::Fields& fields) override;
    std::optional<Buttons> GetAllButtons() const override { return _menuButtonFloaters; }

private:
    void SubmenuStart() override;
    void OnOpenMenu() override;
    void OnCloseMenu() override;
    void OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) override;
    void Update() override;
    /// The game may end with the panel still open, which would otherwise drop what was chosen on it.
    void OnApplicationQuit() override;

    void SaveIfChanged();

    /// Calls `visit` with every row that the scene has set, as its own class.
    template <typename Visit>
    void ForEachRow(Visit visit) const;
    void ToggleEnablePage(bool flag) const;
    void InitConfigStrings() const;
    Routine SelectRoutine();

    /// Of the page on view; empty when there is none, or it is inactive.
    Ref<BaseConfigPart> RowAt(int index) const;
    void SelectRow(int index);
    void SelectNeighbourOption(bool isLeft) const;
    void TurnPage(int step);
    void PageMoveSelect(const Ref<Engine::Button>& button);

    /// The rows of each page, from the top.
    std::vector<Ref<ConfigPartToggles>> _configParts;
    std::vector<Ref<ConfigPartDisplayToggles>> _displayParts;
    std::vector<Ref<ConfigPartSoundButtons>> _soundParts;
    Ref<MultiPageContent> multiPage;
    /// Holds the pointer while the panel opens or pages.
    Ref<Engine::Button> pageMoveDummyButton;
    /// Optional: covers the rows until the panel has opened, since pointing alone changes them.
    Ref<Engine::Graphic> _dummyGraphic;

    Buttons _menuButtonFloaters;
    std::vector<Ref<SoundButtonFloater>> _soundButtonFloater;
    bool _isConfigValueChanged = false;
    /// The row that the keys are on.
    int _currentType = 0;
    RoutineHandle m_opening;
    RoutineHandle selectRoutine;
};

} // namespace Halvern
