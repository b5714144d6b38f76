// Menu items: small value objects handed out by a menu row by row. Every item carries
// its kind, a text id and an enabled flag; the text items below add an icon and the
// edit state used while a number is stepped digit group by digit group.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/hal/Types.hpp>

namespace menu {

class AbstractMenu;

// Kind of an item (kept in 8 bits of the item).
enum MenuItemType : uint32_t {
    mitInvalid = 0,
    mitTitle = 1,
    mitExit = 2,
    mitText = 3,
    mitUserText = 4,
    mitEmpty = 5,
    mitEditText = 6,
    mitEditInt = 7,
    mitEditPassword = 8,
    mitEditFloat = 9,
    mitEditTime = 10,
    mitSelectBox = 11,
    mitCheckBox = 12,
    mitWaypoint = 13,
    mitWaypointFilterSort = 14,
    mitFlight = 15,
    mitShutdown = 16,
    mitColorSelect = 17,
    mitTaskInfo = 18,
    mitAirspace = 19,
    mitFlarm = 20,
    mitFileSelect = 21
};

class AbstractItem {
public:
    // Text id of an item that shows caller-owned characters instead of a catalogue text.
    static constexpr touchgfx::TypedTextId c_uiNoTextId = 0xFFFF;

    AbstractItem();
    virtual ~AbstractItem();

    virtual bool IsDoubleSize() const;
    virtual bool HasLineEditor() const;
    virtual bool HasNumberEditor() const;
    virtual bool HasColorPicker() const;
    // Sub-menu or select box opened by OK on this item (not owned).
    virtual void SetMenu(AbstractMenu* pMenu);

    MenuItemType GetType() const;
    touchgfx::TypedTextId GetTextID() const;
    // Replaces the text id only.
    void SetText(touchgfx::TypedTextId uiID);
    bool IsEnabled() const;
    void SetEnabled(bool bEnabled);

    // Distance of the item's row from the centre row (-2..2), set before drawing.
    int8_t GetIndentLevel() const { return m_iIndentLevel; }
    void SetIndentLevel(int8_t byLevel) { m_iIndentLevel = byLevel; }

    AbstractMenu* GetMenu() const { return m_pMenu; }

    // The text of the item's text id in the current language; pach holds iLen + 1 units.
    void GetText(touchgfx::Unicode::UnicodeChar* pach, int iLen) const;

    bool IsTitle() const { return GetType() == mitTitle; }
    bool IsExit() const { return GetType() == mitExit; }
    bool IsFilterSort() const { return GetType() == mitWaypointFilterSort; }
    bool IsCheckBox() const { return GetType() == mitCheckBox; }
    bool HasSelectBox() const { return GetType() == mitSelectBox; }

protected:
    void SetType(MenuItemType eType);

private:
    // Kind in bits 0..7, text id in bits 8..23, enabled in bit 24 (never stored).
    uint32_t m_uiWord;
    int8_t m_iIndentLevel;
    AbstractMenu* m_pMenu;
};

// An item with a text and an optional icon (the 32-pixel id of an icon family), and the
// edit state of number items: the current digit group (level) and the group delimiters.
class TextItem : public AbstractItem {
public:
    static constexpr int c_iDelimiters = 5;

    TextItem();
    ~TextItem() override;

    void Set(touchgfx::TypedTextId uiID, int16_t iIconID);
    // Bitmap id of the 32-pixel icon, or -1 for none.
    int16_t GetIconID() const { return m_iIconID; }

    // One OK press on a number item: starts editing at level 0, moves to the next level,
    // or ends the edit. Returns the new edit flag.
    bool SetEditActive();
    // Ends an edit without stepping (edit flag and level cleared).
    void ResetEditActive();
    bool IsEditActive() const { return m_bIsEditActive; }
    uint8_t GetLevels() const { return m_uiLevels; }
    void SetLevels(uint8_t uiLevels) { m_uiLevels = uiLevels; }
    uint8_t GetCurrentLevel() const { return m_uiCurrentLevel; }

    // A delimiter is a printable character between two digit groups, or, below 32, the
    // number of characters of the group. Indices outside 0..4 read as '.'.
    void SetDelimiters(char ch);
    void SetDelimiter(int8_t i, char ch);
    char GetDelimiter(int8_t i) const;

protected:
    int16_t m_iIconID;
    bool m_bIsEditActive;
    uint8_t m_uiLevels;
    uint8_t m_uiCurrentLevel;
    char m_chDelimiter[c_iDelimiters];
};

class TitleItem : public TextItem {
public:
    TitleItem();
    ~TitleItem() override;

    void Set(touchgfx::TypedTextId uiID, int16_t iIconID);
    bool IsDynamic() const { return m_bIsDynamic; }

private:
    bool m_bIsDynamic;
    int8_t m_iLen;
    char m_achText[36];
};

class EmptyItem : public TextItem {
public:
    EmptyItem();
    ~EmptyItem() override;
};

class ExitItem : public TextItem {
public:
    ExitItem();
    ~ExitItem() override;
};

class CheckBoxItem : public TextItem {
public:
    CheckBoxItem();
    ~CheckBoxItem() override;

    // Stores the flag and shows the check icon when checked, the cross when not.
    void SetChecked(bool bChecked);
    void Toggle() { SetChecked(!IsChecked()); }
    bool IsChecked() const { return m_bChecked; }

private:
    bool m_bChecked;
};

// An item whose value is the chosen entry of its select box (SetMenu).
class SelectBoxItem : public TextItem {
public:
    SelectBoxItem();
    ~SelectBoxItem() override;

    bool IsDoubleSize() const override;

    // Menu row index of the chosen entry in the select box (row 2 is list entry 0).
    void SetSelectedIndex(int16_t iSel) { m_iSel = iSel; }
    int16_t GetSelectedIndex() const { return m_iSel; }
    // List index of the chosen entry.
    void SetCurrentItem(int16_t i) { m_iSel = static_cast<int16_t>(i + 2); }
    int16_t GetCurrentItem() const { return static_cast<int16_t>(m_iSel - 2); }

private:
    int16_t m_iSel;
};

// An item that shows characters owned by the caller (not copied), or the text of its
// text id when it has one.
class UserTextItem : public AbstractItem {
public:
    UserTextItem();
    ~UserTextItem() override;

    void Set(touchgfx::TypedTextId uiID) { SetText(uiID); }
    void SetCharText(const char* pchText) { m_pchText = pchText; }
    bool HasTextById() const { return GetTextID() != c_uiNoTextId; }
    const char* GetTextAsChar() const { return m_pchText; }

private:
    const char* m_pchText;
};

}  // namespace menu
