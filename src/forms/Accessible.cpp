/*
 * Ties a combo box to the widget that labels it, for assistive technology. SetComboLabel records
 * the pair in one shared table and, on its first call, installs a factory with Qt. For a combo box
 * found in the table the factory hands out a LabelledComboBox, which looks the label up again
 * whenever it needs it; for any other object it declines, and Qt's own interface serves.
 */
#include "Accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>

namespace {

// The QPointer turns null when the label is deleted, so readers must test the value even where the
// key exists.
QHash<const QObject*, QPointer<QWidget>>& Labels() {
    static QHash<const QObject*, QPointer<QWidget>> labels;
    return labels;
}

// Qt's own combo box interface can't be extended, so this one does what it does (the list and
// the field as children, the value, the open and closed states, the show-menu action) and adds
// the label.
class LabelledComboBox : public QAccessibleWidget {
public:
    explicit LabelledComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    // A combo box has a line edit only while it is editable. The count, child() and indexOfChild()
    // must agree on the order: the list is 0, the field 1.
    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == Combo()->view())
            return 0;
        if (Combo()->lineEdit() && child->object() == Combo()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Value:
            return Combo()->currentText();
        case QAccessible::Name:
            if (!Combo()->accessibleName().isEmpty())
                return Combo()->accessibleName();
#ifdef Q_OS_UNIX
            // As Qt does here: the name is the text, the label comes by the relation.
            return Combo()->currentText();
#else
            // Here the label's own accessible name stands in for the one the combo box lacks.
            if (QWidget* label = Labels().value(Combo())) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                    return iface->text(QAccessible::Name);
            }
            return {};
#endif
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = Combo()->isEditable();
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        // `match` is a mask of relations, so the label is added only when asked for, after
        // whatever the base found.
        if (match & QAccessible::Label) {
            if (QWidget* label = Labels().value(Combo())) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                    related.append({iface, QAccessible::Label});
            }
        }
        return related;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (Combo()->view()->isVisible())
                Combo()->hidePopup();
            else
                Combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* LabelledFactory(const QString&, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    // The cast takes subclasses of QComboBox too. Returning null lets Qt go on to its other
    // factories.
    if (combo && Labels().contains(combo))
        return new LabelledComboBox(combo);
    return nullptr;
}

} // namespace

void SetComboLabel(QComboBox* combo, QWidget* label) {
    static const bool installed = [] {
        QAccessible::installFactory(LabelledFactory);
        return true;
    }();
    (void)installed;
    // Connected only for a combo box not yet in the table, so a new label replaces the entry
    // without a second connection. Removing the entry on destruction keeps a later combo box at
    // the same address from inheriting the label.
    if (!Labels().contains(combo))
        QObject::connect(combo, &QObject::destroyed, [combo] { Labels().remove(combo); });
    Labels().insert(combo, label);
    // An interface made before the label was known (a screen reader already watching) would
    // keep it hidden: drop it, and the next query makes one that knows.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(combo);
    // The entry is already in the table, so an interface made by the query above has the right
    // type; only an older one fails the cast.
    if (made && !dynamic_cast<LabelledComboBox*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
