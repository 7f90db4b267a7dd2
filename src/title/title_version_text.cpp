#include "title/title_version_text.h"

#include "engine/ui/label.h"

namespace Halvern {

ENGINE_COMPONENT(TitleVersionText);

void TitleVersionText::Describe(Engine::Fields& fields) {
    fields("m_textMesh", m_textMesh)("m_textCopyright", m_textCopyright);
    fields("m_textVersionPrefix", m_textVersionPrefix)("m_textVersion", m_textVersion);
}

void TitleVersionText::Start() {
    m_textMesh->SetText(m_textCopyright + "\n" + m_textVersionPrefix + m_textVersion);
}

} // namespace Halvern
