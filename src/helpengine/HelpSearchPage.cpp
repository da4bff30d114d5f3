/*
 * Runs a search from the tab's input line, lists the hits by title and reports the chosen one.
 * Search builds the index if there is none yet, fills the list and keeps the query's words in
 * searched_; ShowChosen emits them with the chosen page's path. The help window then shows the
 * page and calls HighlightWords, in that order, because a change of page clears the marks.
 */
#include "HelpSearchPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ChmArchive.h"

HelpSearchPage::HelpSearchPage(std::shared_ptr<const ChmArchive> archive, QWidget* parent)
    : QWidget(parent), archive_(std::move(archive)) {
    setObjectName(QStringLiteral("searchPage"));
    auto* label = new QLabel(tr("Type in the &word(s) to search for:"));
    words_ = new QLineEdit;
    words_->setObjectName(QStringLiteral("searchWords"));
    label->setBuddy(words_);
    auto* list = new QPushButton(tr("&List Topics"));
    list->setObjectName(QStringLiteral("listTopicsButton"));
    auto* row = new QHBoxLayout;
    row->addWidget(words_, 1);
    row->addWidget(list);
    found_ = new QLabel;
    found_->setObjectName(QStringLiteral("searchFound"));
    results_ = new QListWidget;
    results_->setObjectName(QStringLiteral("searchResults"));
    auto* display = new QPushButton(tr("&Display"));
    display->setObjectName(QStringLiteral("searchDisplay"));

    // The widgets above were made without a parent; the layout, set on this page, makes them its
    // children, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(found_);
    layout->addWidget(results_, 1);
    layout->addWidget(display, 0, Qt::AlignRight);

    connect(words_, &QLineEdit::returnPressed, this, &HelpSearchPage::ListTopics);
    connect(list, &QPushButton::clicked, this, &HelpSearchPage::ListTopics);
    connect(results_, &QListWidget::itemActivated, this, &HelpSearchPage::ShowChosen);
    connect(results_, &QListWidget::itemDoubleClicked, this, &HelpSearchPage::ShowChosen);
    connect(display, &QPushButton::clicked, this, &HelpSearchPage::ShowChosen);
}

int HelpSearchPage::Search(const QString& words) {
    // Setting the same text again would still move the cursor and drop the line's undo history.
    if (words_->text() != words)
        words_->setText(words);
    if (!index_)
        index_ = HelpSearchIndex::Build(*archive_);
    // Kept apart from the input line, which may be edited before a topic is chosen; the marks then
    // still match the listed results.
    searched_ = HelpSearchIndex::Words(words);
    results_->clear();
    const auto hits = index_->Search(words);
    for (const HelpSearchIndex::Hit& hit : hits) {
        const HelpSearchIndex::Page& page = index_->Pages()[static_cast<std::size_t>(hit.page)];
        auto* item = new QListWidgetItem(page.title, results_);
        // Titles may repeat, so the path travels with the row and is what ShowChosen sends.
        item->setData(Qt::UserRole, page.path);
        item->setToolTip(page.path);
    }
    const int count = static_cast<int>(hits.size());
    if (searched_.isEmpty())
        found_->clear();
    else if (count == 0)
        found_->setText(tr("No topics found."));
    else
        found_->setText(count == 1 ? tr("Found: 1 topic") : tr("Found: %1 topics").arg(count));
    // With a current row set, Display works at once, without a click in the list.
    if (count > 0)
        results_->setCurrentRow(0);
    return count;
}

void HelpSearchPage::ListTopics() {
    // Enter in the list after a search shows the topic; here it runs the search.
    if (Search(words_->text()) > 0)
        results_->setFocus();
}

void HelpSearchPage::ShowChosen() {
    // There is no current item after a search without hits, and then nothing is emitted.
    if (QListWidgetItem* item = results_->currentItem())
        emit topicChosen(item->data(Qt::UserRole).toString(), searched_);
}

void HighlightWords(QTextEdit* view, const QStringList& words) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat format;
    format.setBackground(QColor(255, 235, 120));
    format.setForeground(QColor(Qt::black));
    QTextDocument* document = view->document();
    for (const QString& word : words) {
        // A fresh cursor starts each word at the top of the document. Each find resumes after the
        // previous match and returns a null cursor when there are no more, which ends the loop.
        QTextCursor at(document);
        while (true) {
            at = document->find(word, at, QTextDocument::FindWholeWords);
            if (at.isNull())
                break;
            marks.append({at, format});
        }
    }
    // The marks were gathered word by word; sorting by position makes the front one the first on
    // the page.
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) {
        return a.cursor.selectionStart() < b.cursor.selectionStart();
    });
    // This replaces the view's earlier marks, so an empty word list clears them.
    view->setExtraSelections(marks);
    if (!marks.isEmpty()) {
        QTextCursor first = marks.front().cursor;
        // Only the copy loses its selection: selected text would be drawn in the selection's
        // colours over the mark.
        first.clearSelection();
        view->setTextCursor(first);
        // The first mark near the top, with a line of what leads up to it.
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() + view->cursorRect(first).top() -
                      view->fontMetrics().lineSpacing() * 2);
    }
}
