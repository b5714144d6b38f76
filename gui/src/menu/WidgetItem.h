// The drawable of one menu row. The row shows the item it is given by the item's kind
// and by its indent level (distance from the centre row): the centre row large and
// coloured, the rows around it smaller and fainter. It only reads the items.
#pragma once

#include <cstdint>

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Unicode.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "Common/Application/UnitCategory.h"

namespace menu {

class AbstractItem;
class TextItem;
class TitleItem;
class ExitItem;
class UserTextItem;
class EditTextItem;
class EditIntItem;
class EditTimeItem;
class EditFloatItem;
class SelectBoxItem;
class CheckBoxItem;
class FlightItem;
class AirspaceItem;

// The parts of a row, one bit each; Show() takes a mask of them. Later parts draw over
// earlier ones.
enum ContainerItem : uint32_t {
    ciIcon1 = 1,       // icon image 0
    ciText = 2,        // title text
    ciIcon2 = 4,       // icon image 1 (the bullet of value rows)
    ciIcon3 = 8,       // icon image 2
    ciLine = 16,
    ciValue1 = 32,     // value text
    ciValue2 = 64,     // second value text
    ciCircle1 = 128,   // colour sample
    ciZone = 256,
    ciTitle1 = 512,
    ciTitle2 = 1024,
    ciTitle3 = 2048,
    ciValue3 = 4096,   // third value text
    ciLast = 8192
};

class WidgetItem : public touchgfx::Container {
public:
    static constexpr int c_iParts = 13;
    // Characters of the title and value texts, and of the second and third values.
    static constexpr int c_iTextLen = 20;
    static constexpr int c_iShortTextLen = 10;

    WidgetItem();
    ~WidgetItem() override;

    WidgetItem(const WidgetItem&) = delete;
    WidgetItem& operator=(const WidgetItem&) = delete;

    // Row width and single-row height.
    void SetSize(int16_t w, int16_t h);
    // Lays the row out for the item (null: an empty row). A double-size item makes the
    // row two rows high; the dialog then sets the final position and height.
    void SetItem(const AbstractItem* pItem);
    // Marks the current row: its value text takes the disabled, editing (yellow) or
    // normal (white) colour.
    void SetActive(bool bActive, bool bEditing);
    // Shows exactly the parts in the mask (ContainerItem bits); the value text stays
    // hidden while a line editor covers it.
    void Show(uint32_t uiMask);
    // A line editor sits in the row (true) or has left it (false).
    void ActivateEditor(bool bVal);
    // Value colour while a number is stepped (yellow) or after (white).
    void RepaintNumberEditor(bool bActive);

    touchgfx::TextAreaWithOneWildcard& GetValueArea() { return m_txt2; }
    const touchgfx::TextAreaWithOneWildcard& GetValueArea() const { return m_txt2; }
    touchgfx::Unicode::UnicodeChar* GetValueAch() { return m_ach2; }
    const touchgfx::Unicode::UnicodeChar* GetValueAch() const { return m_ach2; }
    bool IsTitle() const { return false; }

    bool IsActive() const { return m_bActive; }
    int16_t GetItemWidth() const { return m_iW; }
    int16_t GetItemHeight() const { return m_iH; }
    // The row's part of a ContainerItem bit (null for no single bit).
    const touchgfx::Drawable* GetPart(uint32_t uiBit) const;
    const touchgfx::TextAreaWithOneWildcard& GetTitleArea() const { return m_txtTitle; }
    const touchgfx::Unicode::UnicodeChar* GetTitleAch() const { return m_achTitle; }
    const touchgfx::TextAreaWithOneWildcard& GetValue3Area() const { return m_txt7; }
    const touchgfx::Unicode::UnicodeChar* GetValue3Ach() const { return m_ach7; }
    const touchgfx::Image& GetIcon(int i) const { return m_aimgIcon[i]; }

    // Row renderers by item kind.
    virtual void SetTitleItem(const TitleItem* pItem);
    virtual void SetFileSelectItem(const AbstractItem* pItem);
    virtual void SetExitItem(const ExitItem* pItem);
    virtual void SetTextItem(const TextItem* pItem, bool bShow);
    virtual void SetUserTextItem(const UserTextItem* pItem);
    virtual void SetEditTextItem(const EditTextItem* pItem);
    virtual void SetEditIntItem(const EditIntItem* pItem);
    virtual void SetEditTimeItem(const EditTimeItem* pItem);
    virtual void SetEditFloatItem(const EditFloatItem* pItem);
    virtual void SetSelectBoxItem(const SelectBoxItem* pItem);
    virtual void SetCheckBoxItem(const CheckBoxItem* pItem);
    virtual void SetWaypointItem(const AbstractItem* pItem);
    virtual void SetWaypointFilterSortItem(const AbstractItem* pItem);
    virtual void SetFlightItem(const FlightItem* pItem);
    virtual void SetColorItem(const AbstractItem* pItem);
    virtual void SetTaskInfoItem(const AbstractItem* pItem);
    virtual void SetAirspaceItem(const AirspaceItem* pItem);
    virtual void SetEmptyItem();
    // White for true, the editing yellow for false.
    virtual touchgfx::colortype GetColor(bool bActive) const;
    virtual touchgfx::colortype GetDisabledColor();

    // Value texts as the rows show them (out holds c_iTextLen + 1 units).
    static void PrepareInt(touchgfx::Unicode::UnicodeChar* out, int iLen, int32_t iVal, int iDigits, model::UnitCategory eUC,
                           int iUnitIndex, bool bForcedPlus, bool bIsDefaultUnit);
    static void PrepareIntOff(touchgfx::Unicode::UnicodeChar* out, int iLen);
    static void PrepareFloat(touchgfx::Unicode::UnicodeChar* out, float fVal, int iDec, model::UnitCategory eUC);
    static void Prepare(touchgfx::Unicode::UnicodeChar* out, const char* pchText, model::UnitCategory eUC);

protected:
    static touchgfx::colortype GetColor(uint8_t uiR, uint8_t uiG, uint8_t uiB);
    // Positions of title, bullet, values and icon 0 for a value row of the level.
    void SetCommonPositions(int16_t iLevel);
    // Icon image i shows bitmap id (remembered for SetActive); a negative id shows none.
    void SetIcon(int i, int iBitmapId);
    void SetTitleText(const AbstractItem* pItem);
    // The centre row's right-aligned value is so wide that it reaches the bullet.
    bool ValueReachesBullet() const;

    bool m_bActive;
    bool m_bIgnoreRepaintText;
    bool m_bValuesEnabled;
    bool m_bHideText2;
    int16_t m_iW;
    int16_t m_iH;
    bool m_bEnabled;
    touchgfx::Drawable* m_apItem[c_iParts];
    touchgfx::TextAreaWithOneWildcard m_txtTitle;
    touchgfx::Unicode::UnicodeChar m_achTitle[c_iTextLen + 1];
    touchgfx::Image m_aimgIcon[3];
    touchgfx::Bitmap m_abmIcon[3];
    touchgfx::TextAreaWithOneWildcard m_txt2;
    touchgfx::Unicode::UnicodeChar m_ach2[c_iTextLen + 1];
    touchgfx::TextAreaWithOneWildcard m_txt3;
    touchgfx::Unicode::UnicodeChar m_ach3[c_iShortTextLen + 1];
    touchgfx::TextAreaWithOneWildcard m_txt7;
    touchgfx::Unicode::UnicodeChar m_ach7[c_iShortTextLen + 1];
    touchgfx::Circle m_circle1;
    touchgfx::PainterRGB565 m_painterCircle;
    touchgfx::TextArea m_txt4;
    touchgfx::TextArea m_txt5;
    touchgfx::TextArea m_txt6;
    touchgfx::TextArea m_txt10;
    touchgfx::TextArea m_txt11;
    touchgfx::TextArea m_dummyZone;
};

}  // namespace menu
