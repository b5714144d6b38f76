// Links of an element of an intrusive doubly linked list.
#pragma once

template <typename T>
class ListElement {
public:
    ListElement() : m_pNext(nullptr), m_pPrevious(nullptr) {}

    T* GetNext() const { return m_pNext; }
    T* GetPrevious() const { return m_pPrevious; }

protected:
    T* m_pNext;
    T* m_pPrevious;
};
