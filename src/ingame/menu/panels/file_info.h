#pragma once

#include "data/save/game_file_save.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "ingame/menu/widgets/multi_page.h"

namespace Halvern {

class SubMenuFile;

/// One save slot of a file menu: a button with the slot's name, chapter, date and thumbnail.
class FileInfoUI : public Engine::Component {
public:
    /// "yyyy/MM/dd HH:mm:ss".
    static std::string FormatDateTime(const DateTimeOffset& time);
    /// It is a sound save of a known scenario.
    static bool CanBeLoaded(const GameFileSave::Header& header);
    /// The marks that stand in for the chapter of a save that cannot be loaded.
    static std::string UnreadableChapter();

    void Describe(Engine::Fields& fields) override;

    void SetParentFileMenu(Ref<SubMenuFile> menu) { _fileMenu = std::move(menu); }
    /// Any slot but the autosave's can be saved into.
    void InitByHeader(const GameFileSave::Header& header, bool isLoad);
    const Ref<MenuButtonFloater>& ButtonComponent() const { return buttonComponent; }
    void OnClickUIButton() const;

    Ref<ISoundableMenu> SoundableMenu;

private:
    void Start() override;
    void OnEnable() override { SetTextsColor(_textColorNormal); }

    void Show(std::string chapter, std::string date, std::shared_ptr<Engine::Sprite> thumbnail) const;
    void OnChangeFocused(bool isFocused) const;
    void SetTextsColor(const Color& color) const;

    Ref<MenuButtonFloater> buttonComponent;
    Ref<Engine::UIImage> imageThumbnail;
    /// Optional: what the frame shows when there is no thumbnail. Hidden under one, which may be seen through.
    Ref<Engine::Graphic> _imageNoThumbnail;
    Ref<Engine::Label> textIndex;
    Ref<Engine::Label> textChapter;
    Ref<Engine::Label> textDate;
    /// Optional: dimmed while the slot cannot be chosen.
    Ref<Engine::CanvasGroup> _contentGroup;
    Color _textColorNormal = Colors::WHITE;
    Color _textColorFocused = Colors::WHITE;

    int _fileID = 0;
    Ref<SubMenuFile> _fileMenu;
};

/// One page of slots, which it owns.
class FileInfoPage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Ref<MultiPagePart>& PagePart() const { return multiPage; }
    void SetParentFileMenu(Ref<SubMenuFile> menu) { _fileMenu = std::move(menu); }
    void SetSoundableMenu(const Ref<ISoundableMenu>& sound) const;
    /// Adds copies until the page holds `amount`.
    void MakeFileInfoUI(const Engine::Prefab& slotTemplate, int amount);
    void UpdateInfos(const std::vector<GameFileSave::Header>& headers, int idStart, bool isLoad) const;
    std::vector<Ref<MenuButtonFloater>> GetAllButtons() const;

private:
    Ref<MultiPagePart> multiPage;
    Ref<GameObject> contentsTransform;
    Ref<SubMenuFile> _fileMenu;
    std::vector<Ref<FileInfoUI>> _fileInfos;
};

} // namespace Halvern
