#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "HelpSearch.h"

class ChmArchive;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

// The Search tab of the help window: words in, the topics that hold them all out, listed by
// title. The index is built from the file's pages when the first search runs, so opening the
// help costs nothing for it.
class HelpSearchPage : public QWidget {
    Q_OBJECT
public:
    explicit HelpSearchPage(std::shared_ptr<const ChmArchive> archive, QWidget* parent = nullptr);

    // Lists the topics holding every word of `words`; returns how many.
    int Search(const QString& words);

signals:
    // A topic chosen from the list (Enter, double-click, Display), with the words searched for.
    void topicChosen(const QString& topic, const QStringList& words);

private:
    void ListTopics();
    void ShowChosen();

    std::shared_ptr<const ChmArchive> archive_;
    std::optional<HelpSearchIndex> index_;
    QStringList searched_;
    QLineEdit* words_;
    QListWidget* results_;
    QLabel* found_;
};

// Marks every whole-word, case-blind occurrence of `words` in the view and scrolls to the
// first; an empty list takes the marks away.
void HighlightWords(QTextEdit* view, const QStringList& words);
