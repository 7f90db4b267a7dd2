/*
 * Fills the slots of a save file page from save headers. A page copies slots from a template until
 * it has enough, then hands each the header at its place in the list. The slot shows it as
 * loadable, empty or unreadable and decides whether it can be chosen; a click passes the slot's
 * file index to the file menu. The page gives its menu to a slot only when making it, so
 * SetParentFileMenu has to come before MakeFileInfoUI.
 */
#include "ingame/menu/panels/file_info.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/story/chapter_checker.h"
#include "engine/ui/label.h"
#include "ingame/menu/panels/sub_menu_file.h"

namespace Halvern {
namespace {

constexpr float DISABLED_CONTENT_ALPHA = 0.45f;
/// How many marks stand in for what cannot be read.
constexpr int UNREADABLE_CHAPTER_MARKS = 5;
constexpr int UNREADABLE_DATE_MARKS = 11;

// Repeats a sprite tag, so 5 marks give five tags in a row and 0 gives an empty string.
std::string UnreadableText(int marks) {
    std::string text;
    for (int i = 0; i < marks; ++i) {
        text += "<sprite=0>";
    }
    return text;
}

} // namespace

ENGINE_COMPONENT(FileInfoUI);
ENGINE_COMPONENT(FileInfoPage);

std::string FileInfoUI::FormatDateTime(const DateTimeOffset& time) {
    // The fields are padded with zeros, so 5 March 2024 at 7:08:09 reads "2024/03/05 07:08:09".
    return Format("{0:D4}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second());
}

bool FileInfoUI::CanBeLoaded(const GameFileSave::Header& header) {
    // The two flags are tested first, so the scenario is looked up only for a header that is
    // neither empty nor corrupted.
    return !header.IsEmpty && !header.IsCorrupted &&
           DataManager::Instance()->GeneralData().GetScenarioInfo(header.SequenceID).IsValid();
}

std::string FileInfoUI::UnreadableChapter() {
    return UnreadableText(UNREADABLE_CHAPTER_MARKS);
}

void FileInfoUI::Describe(Engine::Fields& fields) {
    fields("buttonComponent", buttonComponent)("imageThumbnail", imageThumbnail)("_contentGroup", _contentGroup);
    fields("_imageNoThumbnail", _imageNoThumbnail);
    fields("textIndex", textIndex)("textChapter", textChapter)("textDate", textDate);
    fields("_textColorNormal", _textColorNormal)("_textColorFocused", _textColorFocused);
}

void FileInfoUI::InitByHeader(const GameFileSave::Header& header, bool isLoad) {
    _fileID = header.fileIndex;
    textIndex->SetText(SubMenuFile::GetFileName(_fileID));
    const bool canBeLoaded = CanBeLoaded(header);
    if (canBeLoaded) {
        Show(ChapterChecker::GetFormattedChapterNumber(header.SequenceID), FormatDateTime(header.SavedTime),
             DataManager::Instance()->FindSaveThumbnailSprite(header.SequenceID));
    } else if (header.IsEmpty) {
        // An empty slot gets blank texts rather than marks, which are kept for a save that exists
        // but cannot be loaded.
        Show({}, {}, nullptr);
    } else {
        // Reached by a corrupted save, and also by an intact one whose scenario is not known.
        Show(UnreadableChapter(), UnreadableText(UNREADABLE_DATE_MARKS), nullptr);
    }
    // When loading, the slot must hold a loadable save. When saving, its content does not matter,
    // so an empty or unreadable slot can be written to.
    const bool canBeChosen = isLoad ? canBeLoaded : _fileID != GameData::INDEX_AUTOSAVE;
    buttonComponent->ToggleEnabled(canBeChosen);
    if (_contentGroup) {
        _contentGroup->SetAlpha(canBeChosen ? 1 : DISABLED_CONTENT_ALPHA);
    }
}

void FileInfoUI::OnClickUIButton() const {
    _fileMenu->OnSelectFile(_fileID);
}

void FileInfoUI::Start() {
    buttonComponent->ClickObservable().Subscribe(*this, [this] { OnClickUIButton(); });
    buttonComponent->OnFocusStart().Subscribe(*this, [this] { OnChangeFocused(true); });
    buttonComponent->OnFocusEnd().Subscribe(*this, [this] { OnChangeFocused(false); });
    buttonComponent->AcceptedForcusObservable().Subscribe(*this, [this] {
        // Looked up when the event comes, so the sound menu may be set or replaced after Start, or
        // left empty for silence.
        if (SoundableMenu) {
            SoundableMenu->PlaySeSelect();
        }
    });
    buttonComponent->PressDownErrorObservable().Subscribe(*this, [this] {
        if (SoundableMenu) {
            SoundableMenu->PlaySeError();
        }
    });
}

void FileInfoUI::Show(std::string chapter, std::string date, std::shared_ptr<Engine::Sprite> thumbnail) const {
    textChapter->SetText(std::move(chapter));
    textDate->SetText(std::move(date));
    // Both images are switched before the sprite is moved away below, since the moved pointer
    // would then compare as null.
    imageThumbnail->SetEnabled(thumbnail != nullptr);
    if (_imageNoThumbnail) {
        _imageNoThumbnail->SetEnabled(thumbnail == nullptr);
    }
    imageThumbnail->SetSprite(std::move(thumbnail));
}

// A slot that has the focus but cannot be chosen keeps the normal colour.
void FileInfoUI::OnChangeFocused(bool isFocused) const {
    SetTextsColor(isFocused && buttonComponent->IsButtonEnabled() ? _textColorFocused : _textColorNormal);
}

void FileInfoUI::SetTextsColor(const Color& color) const {
    for (const Ref<Engine::Label>& label : {textIndex, textChapter, textDate}) {
        label->SetColor(color);
    }
}

void FileInfoPage::Describe(Engine::Fields& fields) {
    fields("multiPage", multiPage)("contentsTransform", contentsTransform);
}

// Reaches only the slots that exist by now, so call it after MakeFileInfoUI.
void FileInfoPage::SetSoundableMenu(const Ref<ISoundableMenu>& sound) const {
    for (const Ref<FileInfoUI>& slot : _fileInfos) {
        slot->SoundableMenu = sound;
    }
}

void FileInfoPage::MakeFileInfoUI(const Engine::Prefab& slotTemplate, int amount) {
    while (std::ssize(_fileInfos) < amount) {
        _fileInfos.push_back(slotTemplate.Instantiate(contentsTransform)->GetComponent<FileInfoUI>());
        _fileInfos.back()->SetParentFileMenu(_fileMenu);
    }
}

// With idStart 10, the slot at position 3 shows headers[13]. Each slot on the page needs a header:
// at() throws when the list is too short.
void FileInfoPage::UpdateInfos(const std::vector<GameFileSave::Header>& headers, int idStart, bool isLoad) const {
    for (size_t position = 0; position < _fileInfos.size(); ++position) {
        _fileInfos[position]->InitByHeader(headers.at(idStart + position), isLoad);
    }
}

std::vector<Ref<MenuButtonFloater>> FileInfoPage::GetAllButtons() const {
    std::vector<Ref<MenuButtonFloater>> buttons;
    for (const Ref<FileInfoUI>& slot : _fileInfos) {
        buttons.push_back(slot->ButtonComponent());
    }
    return buttons;
}

} // namespace Halvern
