// The one set of line editors of the program, lent to whoever edits an item.
#pragma once

#include "Common/Gui/editor/EditorFloat.h"
#include "Common/Gui/editor/EditorInt.h"
#include "Common/Gui/editor/EditorText.h"

namespace edit {

class EditorContainer {
public:
    // Built on the first call, destroyed at program exit.
    static EditorContainer& GetInstance();

    EditorText* GetEditorText() { return &m_editText; }
    EditorInt* GetEditorInt() { return &m_editInt; }
    EditorFloat* GetEditorFloat() { return &m_editFloat; }

    EditorContainer(const EditorContainer&) = delete;
    EditorContainer& operator=(const EditorContainer&) = delete;

private:
    EditorContainer() = default;

    EditorText m_editText;
    EditorInt m_editInt;
    EditorFloat m_editFloat;
};

}  // namespace edit
