#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Label;
}

namespace Halvern {

/// Writes the copyright line, and the version under it, into a label of the title.
class TitleVersionText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Ref<Engine::Label> m_textMesh;
    std::string m_textCopyright;
    std::string m_textVersionPrefix;
    std::string m_textVersion = "1.0.1";
};

} // namespace Halvern
