// Menus that name their edited rows by ids of their own keep them in the menu model's set.
#pragma once

#include "Common/Gui/menu/EditedRows.h"

namespace dialog {

using menu::EditedRows;

}  // namespace dialog
