#pragma once

#include "engine/ui/ui_image.h"
#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

/// Asks whether to skip, and on Yes runs the scenario forward to its next stop.
class SubMenuSkip : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnOpenMenu() override;
    void OnDecide(bool decide);

    std::string _keyConfirmText = "ConfirmSkip";
};

/// Asks whether to go back to the title, and on Yes writes the autosave and leaves play.
class SubMenuTitle : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnOpenMenu() override;
    virtual void OnDecide(bool decide);

private:
    std::string _keyConfirmText = "ConfirmBackTitle";
    std::string _keyConfirmTextInGame = "ConfirmBackTitleInGame";
};

/// Shows the help picture for the language and the kind of input device.
class SubMenuHelp : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnOpenMenu() override;
    void OnCloseMenu() override;

    Ref<Engine::UIImage> _targetImage;
    /// Optional: hidden while the help is shown.
    Ref<GameObject> _squareObject;
    std::string _keyPrefix = "Help.";
};

/// A panel that only shows what the scene puts on it.
class SubMenuNote : public SubMenuBase {};

} // namespace Halvern
