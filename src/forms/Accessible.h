#pragma once

class QComboBox;
class QWidget;

// Tells assistive technology that `label` says what `combo` is for, where no QLabel buddy can:
// the label may be a check box. On Linux an editable combo box's accessible name is its text,
// so a screen reader finds what the box is for through this labelled-by relation.
void SetComboLabel(QComboBox* combo, QWidget* label);
