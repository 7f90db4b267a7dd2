#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/engine_types.h"

namespace Halvern {

class VRPlatformNone;

/// The panel that holds the developer menus. Hidden, it is switched off and moved far below the screen.
class DebugConsole : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsVisible() const { return _isVisible; }
    void ToggleVisible(bool flag);
    /// Empty on any other platform.
    static Ref<VRPlatformNone> platformNone();

private:
    void Awake() override;
    void Start() override;

    Ref<GameObject> _consoleParent;
    Ref<GameObject> _consoleContents;
    Ref<Engine::Label> m_versionText;
    Ref<GameObject> _consolePivot;
    Vector3 _displayPosition{0.0f};
    bool _isVisible = false;
};

/// A label that is written anew in every frame while it is shown.
class DebugTextOverlay : public Engine::Component {
public:
    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool isVisible) { m_isVisible = isVisible; }
    /// Also switches the component and its label.
    void ToggleVisible(bool flag);

protected:
    virtual std::string MakeText() const = 0;

    Ref<Engine::Label> m_label;

private:
    void Update() override { m_label->SetText(MakeText()); }

    bool m_isVisible = false;
};

/// The allocator's figures, and those of the whole process.
class DebugMemory : public DebugTextOverlay {
public:
    void Describe(Engine::Fields& fields) override { fields("m_engineMemoryText", m_label); }

private:
    std::string MakeText() const override;
};

/// The active scene, who keeps the application busy, and where the scenario stands.
class DebugIngameStatus : public DebugTextOverlay {
public:
    void Describe(Engine::Fields& fields) override { fields("_textComponent", m_label); }

private:
    std::string MakeText() const override;
};

/// The scenario list's entry for the scenario that is playing.
class DebugScenarioInfo : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// -1 outside play.
    static int CurrentSqid();
    static std::string_view YesNoString(bool flag) { return flag ? "Yes" : "No"; }
    void UpdateInfo(int sqid) const;

private:
    void Start() override;
    void Show(const std::shared_ptr<Engine::Sprite>& thumbnail, std::string header, std::string contents) const;

    Ref<Engine::UIImage> _imageThumbnail;
    Ref<Engine::Label> _textHeader;
    Ref<Engine::Label> _textContents;
    std::shared_ptr<Engine::Sprite> _defaultThumbnail;
};

} // namespace Halvern
