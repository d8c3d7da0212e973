#pragma once

#include <QObject>
#include <QStringList>

// One drop-down list of the Settings dialog as data: its items, the selected
// item (-1 for none) and whether the user may change it. The dialog's combo box
// is only a view of it, so the rules that build and load the lists need no
// window. Selection follows the rules of a classic drop-down list: an index
// outside the items selects nothing, and deleting the selected item leaves
// none selected.
class ChoiceList final : public QObject {
    Q_OBJECT
public:
    explicit ChoiceList(QStringList items = {}, int index = -1, QObject* parent = nullptr);

    const QStringList& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    int index() const { return m_index; }
    bool enabled() const { return m_enabled; }
    bool isLast(int index) const { return index >= 0 && index == count() - 1; }
    // The selected item's text, empty when none is selected.
    QString text() const;
    QString lastItem() const { return m_items.isEmpty() ? QString() : m_items.last(); }

    void setIndex(int index);
    void setEnabled(bool enabled);
    void clear();
    void append(const QString& item);
    void removeAt(int index);

signals:
    // Items or selection changed.
    void changed();

private:
    QStringList m_items;
    int m_index = -1;
    bool m_enabled = true;
};
