#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

// A captioned group of radio buttons laid out in columns, read and set as one item index
// (-1 for no choice). Choosing an item, by the user or by SetItemIndex, emits clicked();
// clearing the choice does not.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    int ItemIndex() const { return itemIndex_; }
    // Clamped to -1 .. count - 1.
    void SetItemIndex(int index);

    QRadioButton* Button(int index) const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void LayOut();
    void ButtonToggled(int index, bool checked);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool updating_ = false;
    std::vector<QRadioButton*> buttons_;
};
