#include "gui/src/dialog/Dialog.h"

namespace dialog {

Dialog::Dialog() : AbstractDialog(), m_aItems() {
    SetItems(m_aItems);
    for (menu::WidgetItem& item : m_aItems) {
        add(item);
    }
}

Dialog::~Dialog() {
    // A line editor still in a row must not keep a link to it.
    DetachEditor();
}

}  // namespace dialog
