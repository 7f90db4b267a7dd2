#pragma once

namespace Halvern {

/// A menu that sounds for its panels and widgets. They hold it by a `Ref`, made as `Ref<ISoundableMenu>(this, *this)`,
/// and are silent without one.
class ISoundableMenu {
public:
    virtual void PlaySeOpen() = 0;
    virtual void PlaySeClose() = 0;
    virtual void PlaySeSelect() = 0;
    virtual void PlaySeDecide() = 0;
    virtual void PlaySeConfirm() = 0;
    virtual void PlaySeCancel() = 0;
    virtual void PlaySeError() = 0;
    virtual void PlaySePaging() = 0;
    /// As for paging, unless the menu has a sound of its own for it.
    virtual void PlaySeScrolling() { PlaySePaging(); }

protected:
    ~ISoundableMenu() = default;
};

} // namespace Halvern
