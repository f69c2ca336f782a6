#pragma once

#include "Dialogs/Options/Selector/OptionsSelectorItem.h"

#include <QListWidget>

#include <vector>

class OptionsSelectorDelegate;

// The page list at the left of the settings window, drawn as a dark sidebar.
//
// Threads: main thread only.
class OptionsSelectorWnd : public QListWidget {
    Q_OBJECT

public:
    explicit OptionsSelectorWnd(QWidget* parent = nullptr);

    // One row per item, in order; fixes the width to the widest title.
    void setItems(const std::vector<OptionsSelectorItem>& items);
    const std::vector<OptionsSelectorItem>& items() const { return m_items; }
    OptionsSelectorDelegate* delegate() const { return m_delegate; }

private:
    std::vector<OptionsSelectorItem> m_items;
    OptionsSelectorDelegate* m_delegate;
};
